/*
 * Registers the workstation calls. One answers a customer card for the workstation's session, and
 * two queue mail requests into the outbox. Both paths start from sessionForWorkstation, which maps
 * a workstation id to the session's user and customer. Each card carries the workstation id, and
 * each mail entry keeps the string arguments in order under a kind label.
 */
#include "MethodGroups.h"

#include "appserver/store/Customers.h"
#include "appserver/store/Outbox.h"
#include "appserver/store/Pricing.h"

#include "model/RecordJson.h"
#include "model/TMobilCariBilgisi.h"

namespace appserver {

namespace {

void fillCustomer(TMobilCariBilgisi &card, const CustomerRow &c)
{
    card.setSEHIR(c.il);
    card.setFAX1(c.fax1);
    card.setCARIADI(c.adi);
    card.setEMAIL(c.email);
    card.setVERGIDAIRESI(c.vergidairesi);
    card.setYETKILI(c.yetkili);
    card.setAltGrup(c.altgrup);
    card.setTEL2(c.tel2);
    card.setGSM(c.gsm);
    card.setTEL1(c.tel1);
    card.setADRES2(c.adres2);
    card.setTLBORC(c.balance.borc);
    card.setTLALACAK(c.balance.alacak);
    card.setADRES1(c.adres1);
    card.setULKE(c.ulke);
    card.setAnaGrup(c.anagrup);
    card.setCARINO(c.carino);
    // Debit and credit go out as stored, while the balance is rounded.
    card.setTLBAKIYE(roundMoney(c.balance.bakiye()));
    card.setVERGINO(c.vergino);
    card.setOzelKod(c.ozelkod);
    card.setCARIKOD(c.carikod);
    card.setFAX2(c.fax2);
    card.setILCE(c.ilce);
}

// The card of the workstation's customer and user. A workstation the server does not know gets
// a card that names only the workstation, so the forms open empty instead of failing.
QJsonObject customerCard(Store &store, const QString &machineId)
{
    TMobilCariBilgisi card;
    card.setBILGISAYARID(machineId);
    // The seller and user fields are set only when a session is found; otherwise the card holds
    // just the workstation id.
    const std::optional<SessionInfo> session = sessionForWorkstation(store.database(), machineId);
    if (session) {
        card.setSATICIMAIL(session->saticiMail);
        card.setSATICIADI(session->saticiAdi);
        card.setSATICITELEFON(session->saticiTelefon);
        card.setSIFRE(session->user.sifre);
        card.setMAIL(session->user.mail);
        card.setKULLANICIADI(session->user.adi);
        // The lookup uses the everyone scope, so the session's customer is found without limiting
        // it to a sender. If it is not found, the customer fields stay empty while the user fields
        // remain set.
        if (const std::optional<CustomerRow> customer = findCustomer(store, CustomerScope::everyone(), session->carino))
            fillCustomer(card, *customer);
    }
    return model::toJson(card);
}

// Parameters 1 to 15 (or 16 with the body) of the mail calls as an outbox entry.
int keep(Store &store, const QString &tur, const QJsonArray &p)
{
    OutboxEntry entry;
    entry.tur = tur;
    // Position 0 is the workstation id. With an unknown workstation, carino and kullanici keep
    // their defaults and the entry is still stored.
    entry.bilgisayarid = stringParam(p, 0);
    if (const std::optional<SessionInfo> session = sessionForWorkstation(store.database(), entry.bilgisayarid)) {
        entry.carino = session->carino;
        entry.kullanici = session->user.adi;
    }
    // Every argument after the first is kept as a string, however many arrive: 15 for the password
    // request and 16 for the normal mail.
    for (qsizetype i = 1; i < p.size(); ++i)
        entry.values.append(stringParam(p, int(i)));
    // The store's answer becomes the call's integer result.
    return addToOutbox(store, entry);
}

// Sixteen strings: the workstation id, then fifteen values; the normal mail call adds a
// seventeenth.
const QList<wire::Type> mailParams(16, wire::Type::String);

} // namespace

void addMessagingMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    table.add({.name = QStringLiteral("MobilCariBilgisiGetir"),
               .access = Access::registered({{1, Scoped::Workstation}}),
               .params = {Type::Integer, Type::String},
               .result = Type::Record,
               .handler = [store](const QJsonArray &p) { return MethodResult{customerCard(*store, stringParam(p, 1))}; }});
    table.add({.name = QStringLiteral("MailGonserCari"),
               .access = Access::registered({{0, Scoped::Workstation}}),
               .params = mailParams,
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   // Stored the same way as the normal mail, differing only in the kind label and
                   // one fewer argument.
                   return MethodResult{keep(*store, QStringLiteral("Şifre Değiştirme İsteği"), p)};
               }});
    table.add({.name = QStringLiteral("MailGonserCariNormal"),
               .access = Access::registered({{0, Scoped::Workstation}}),
               .params = mailParams + QList<Type>{Type::String},
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) { return MethodResult{keep(*store, QStringLiteral("Mail"), p)}; }});
}

} // namespace appserver
