#pragma once

namespace appserver {

class MethodTable;

// EchoString and ReverseString: the two methods a client may use to see that the server answers.
void registerHealthMethods(MethodTable &table);

} // namespace appserver
