/*
 * Decides before each method runs whether the call may proceed, throwing an RpcError with a
 * Turkish message to refuse. admit first identifies the caller from the Workstation header through
 * the caller directory and charges unknown callers against the per-address budget. It then checks
 * each scoped parameter that the method's Access lists against what that caller may act for. With
 * trustNetwork set, every call is admitted unchecked.
 */
#include "appserver/rpc/CallGate.h"

#include "appserver/rpc/CallContext.h"
#include "appserver/rpc/MethodTable.h"
#include "model/RecordJson.h"
#include "model/TSonucBilgisi.h"
#include "wire/Rpc.h"

namespace appserver {

namespace {

[[noreturn]] void refuse(const QString &why)
{
    throw wire::RpcError(wire::ServerError, why);
}

QString recordName(Scoped kind)
{
    // Names the record kind in refusal messages; kinds without a name get the generic word.
    switch (kind) {
    case Scoped::Order: return QStringLiteral("sipariş");
    case Scoped::CartLine: return QStringLiteral("sepet satırı");
    case Scoped::Invoice: return QStringLiteral("fatura");
    case Scoped::Collection: return QStringLiteral("tahsilat");
    case Scoped::CardPayment: return QStringLiteral("sanal pos kaydı");
    default: break;
    }
    return QStringLiteral("kayıt");
}

const QString NotRegistered = QStringLiteral(
    "Bu bilgisayar sunucuda kayıtlı değil; bu işlem için bilgisayarın kaydı gerekir.");
const QString OtherUser = QStringLiteral("Gönderilen oturum bilgisi bu bilgisayarın kullanıcısına ait değil.");

void checkWorkstation(const CallContext &context, const QJsonValue &value)
{
    // Known callers always have a non-empty header, and admit checks unknown ones only when the
    // header is set, so an empty header never reaches this comparison.
    if (value.toString() != QString::fromUtf8(context.workstation))
        refuse(QStringLiteral("İstenen bilgisayar kimliği bu bağlantının bilgisayarı değil."));
}

} // namespace

// The directory may be null, which leaves every caller unknown.
CallGate::CallGate(std::shared_ptr<const CallerDirectory> directory, bool trustNetwork, AddressBudget::Settings budget)
    : m_directory(std::move(directory))
    , m_trustNetwork(trustNetwork)
    , m_budget(budget)
{
}

std::optional<Caller> CallGate::knownCaller(const CallContext &context) const
{
    // No header or no directory means an unknown caller, so m_directory is non-null wherever a
    // caller exists.
    if (context.workstation.isEmpty() || !m_directory)
        return std::nullopt;
    return m_directory->callerAt(QString::fromUtf8(context.workstation));
}

void CallGate::admit(const CallContext &context, const MethodEntry &method, const QJsonArray &params) const
{
    if (m_trustNetwork)
        return;
    // A method without declared access is treated as needing a registered workstation.
    const Access access = method.access.value_or(Access::registered());
    const std::optional<Caller> caller = knownCaller(context);
    // Only unknown callers spend tokens; known workstations are not rate-limited here.
    if (!caller && !m_budget.charge(context.peer))
        refuse(QStringLiteral("Kayıtsız bir bilgisayardan çok sık istek geldi; lütfen biraz sonra tekrar deneyin."));
    if (!caller) {
        if (access.needsWorkstation)
            refuse(NotRegistered);
        // Before registration only the caller's own identifier may be asked about.
        for (const ScopedParam &scoped : access.params) {
            if (scoped.kind == Scoped::Workstation && !context.workstation.isEmpty())
                checkWorkstation(context, params.at(scoped.index));
        }
        return;
    }
    // An inactive user can still call methods that are callable by anyone.
    if (!caller->active && access.needsWorkstation)
        refuse(QStringLiteral("Bu bilgisayarın kullanıcısı etkin değil."));
    for (const ScopedParam &scoped : access.params)
        checkParam(*caller, context, scoped, params);
}

void CallGate::checkCustomer(const Caller &caller, int carino) const
{
    // m_directory is non-null here, since a caller only exists when the directory found one.
    if (!m_directory->mayActFor(caller, carino))
        refuse(QStringLiteral("%1 numaralı cari bu bilgisayarın kullanıcısına açık değil.").arg(carino));
}

void CallGate::checkParam(const Caller &caller, const CallContext &context, ScopedParam scoped,
                          const QJsonArray &params) const
{
    const QJsonValue value = params.at(scoped.index);
    switch (scoped.kind) {
    case Scoped::Customer:
        return checkCustomer(caller, value.toInt());
    case Scoped::CustomerOrNone:
        // 0 means no customer and passes unchecked.
        if (value.toInt() != 0)
            checkCustomer(caller, value.toInt());
        return;
    case Scoped::Session: {
        const std::unique_ptr<TSonucBilgisi> session = model::fromJson<TSonucBilgisi>(value);
        if (!session)
            return; // a null record acts for nobody; the method answers as for no session
        // The record's user must be the caller; its customer is checked only when it is not 0.
        if (session->Sirano() != caller.sirano)
            refuse(OtherUser);
        if (session->CARINO() != 0)
            checkCustomer(caller, session->CARINO());
        return;
    }
    case Scoped::User:
        if (value.toInt() != caller.sirano)
            refuse(OtherUser);
        return;
    case Scoped::Workstation:
        return checkWorkstation(context, value);
    case Scoped::Order:
    case Scoped::CartLine:
    case Scoped::Invoice:
    case Scoped::Collection:
    case Scoped::CardPayment:
        // A number that names no record reads nothing, so only an existing one is checked.
        if (const std::optional<int> owner = m_directory->customerOf(scoped.kind, value.toInt());
            owner && !m_directory->mayActFor(caller, *owner))
            refuse(QStringLiteral("%1 numaralı %2 bu bilgisayarın kullanıcısına ait değil.")
                       .arg(value.toInt())
                       .arg(recordName(scoped.kind)));
        return;
    }
}

} // namespace appserver
