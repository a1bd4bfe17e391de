#pragma once

#include "appserver/rpc/MethodTable.h"

#include <atomic>
#include <memory>

// A method table for exercising the server: the health methods plus methods that count their
// calls, fail, take their time or break their own declaration.
struct RpcTestMethods {
    std::shared_ptr<appserver::MethodTable> table = std::make_shared<appserver::MethodTable>();
    std::shared_ptr<std::atomic<int>> checkedCalls = std::make_shared<std::atomic<int>>(0);

    RpcTestMethods();
};
