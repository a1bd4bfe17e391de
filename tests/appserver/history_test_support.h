#pragma once

#include "data/DataSet.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"

#include <QString>

// The order history and account methods as the client calls them: through its proxy, on a
// connection of its own, to the server the environment names (TOLVAR_SERVER_HOST and _PORT).
namespace historytest {

template <class Call>
auto onProxy(Call &&call)
{
    Connection connection;
    connection.open();
    TServerMethods1Client proxy(connection);
    return call(proxy);
}

// A reader copied into a dataset, as the screens do.
template <class Call>
void readInto(data::DataSet &dataset, Call &&call)
{
    onProxy([&](TServerMethods1Client &p) {
        dataset.copyFromReader(call(p));
        return 0;
    });
}

// The session a workstation's user gets, switched to `carino` when it is not 0.
TSonucBilgisi sessionOf(const char16_t *machineId, int carino = 0);

// The text pdftotext reads from a PDF; empty when it cannot.
QString pdfText(const QByteArray &pdf);

// The receipt of a virtual-POS payment as the client fetches it; empty when the size announced
// and the bytes sent differ.
QByteArray receipt(int sirano);

// Points the client at a server on this machine.
void pointClientAt(quint16 port);

} // namespace historytest
