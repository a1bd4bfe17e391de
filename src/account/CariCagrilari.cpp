/*
 * Wraps the server calls for the statement and its documents. The statement load uses its own
 * frame and reports only a failure flag. The detail fills share one helper that copies a proxy
 * reader into a dataset and shows any error to the user.
 */
#include "account/CariCagrilari.h"

#include "data/DataSet.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

namespace {

void hataGoster(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

// One reader into `hedef` on the main connection, the user told of what went wrong.
template <class Call>
bool okuyucuGetir(Connection &bagc, data::DataSet &hedef, Call call)
{
    // The frame's opened() check comes first; when it fails the dataset is untouched and false is
    // returned.
    FrameB frame(bagc, 1);
    if (!frame.opened())
        return false;
    try {
        hedef.disableControls();
        hedef.copyFromReader(call(frame.proxy()));
        hedef.enableControls();
        return true;
    } catch (const std::exception &error) {
        // Controls are re-enabled on the error path too, so a failed copy never leaves the
        // dataset's views frozen.
        hedef.enableControls();
        hataGoster(error);
        return false;
    }
}

} // namespace

// Inverted result: true means failure. Both an unopened frame and any std::exception count as
// failure, and the exception is swallowed.
bool CariEkstreGetir(const Connection &bagc, int carino, data::DataSet &EKSTRE)
{
    try {
        FrameA frame(bagc, 0);
        if (!frame.opened())
            return true;
        EKSTRE.copyFromReader(frame.proxy().CariEkstreVer(carino));
        return false;
    } catch (const std::exception &) {
        return true;
    }
}

bool FaturaAyrintiGetir(Connection &bagc, int carino, int idno, data::DataSet &fatura)
{
    return okuyucuGetir(bagc, fatura, [&](TServerMethods1Client &p) -> decltype(auto) {
        return p.FaturaGetir(carino, idno);
    });
}

bool FaturaAltAyrintiGetir(Connection &bagc, int idno, data::DataSet &alt)
{
    return okuyucuGetir(bagc, alt, [&](TServerMethods1Client &p) -> decltype(auto) { return p.FaturaAltGetir(idno); });
}

int TahsilatAyrintiGetir(Connection &bagc, int idno, data::DataSet &TAH)
{
    int sirano = 0;
    // sirano is set inside the call, so it is only assigned when both proxy calls succeed. If
    // SanalposSiranoVer throws, the copy is skipped and the fill fails.
    const bool dolu = okuyucuGetir(bagc, TAH, [&](TServerMethods1Client &p) -> decltype(auto) {
        TServerMethods1Client::Reader okuyucu = p.Tahsilat(idno);
        sirano = p.SanalposSiranoVer(idno);
        return okuyucu;
    });
    // A failed fill yields 0 even if the number was already read, so the caller never offers a
    // payment for an empty collection.
    return dolu ? sirano : 0;
}
