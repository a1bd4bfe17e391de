#pragma once

#include <memory>

class QHttpServer;

namespace appserver {

class Store;

// The request page a workstation the server does not know is sent to:
// GET /formmailgonder.aspx?carino=&kullanici=&id= shows a form for the firm's details, and
// posting it keeps the request in the outbox for the wholesaler's staff. Values are shown
// escaped; a malformed request, a missing required field or a body above 16 KB gets 400.
void addRequestPage(QHttpServer &server, std::shared_ptr<Store> store);

} // namespace appserver
