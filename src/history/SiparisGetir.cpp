/*
 * Fetches an order's lines and its footer record through one helper that opens a frame on the
 * connection and runs a fill against its proxy.
 */
#include "history/SiparisGetir.h"

#include "data/DataSet.h"
#include "data/SayiBicimle.h"
#include "model/TSiparisDipAyrinti.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

namespace history {

namespace {

template <class Fill>
void frameBIcinde(Connection &bagc, Fill fill)
{
    FrameB frame(bagc, 1);
    // A frame that did not open skips the fill and leaves the target untouched.
    if (!frame.opened())
        return;
    try {
        fill(frame.proxy());
    } catch (const std::exception &error) {
        MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    }
}

} // namespace

void SiparisAyrintiGetir(Connection &bagc, int carino, int idno, data::DataSet &sepet)
{
    frameBIcinde(bagc, [&](TServerMethods1Client &proxy) {
        sepet.copyFromReader(proxy.SiparisAyrintisi2(carino, idno));
        data::SayiBicimle(sepet);
    });
}

void SiparisDipGetir(Connection &bagc, int idno, TSiparisDipAyrinti &asagi)
{
    frameBIcinde(bagc, [&](TServerMethods1Client &proxy) {
        // A null record from the server leaves `asagi` as it was.
        if (const TSiparisDipAyrinti *dip = proxy.SiparisAytintisiDip(0, idno))
            asagi.Kopyala(*dip);
    });
}

} // namespace history
