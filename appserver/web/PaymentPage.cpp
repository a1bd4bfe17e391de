#include "PaymentPage.h"

#include "CardAcquirer.h"

#include "appserver/store/CardPayments.h"
#include "appserver/store/Pricing.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Statement.h"
#include "appserver/store/Store.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLocale>
#include <QUrlQuery>
#include <cmath>

namespace appserver {

namespace {

using Status = QHttpServerResponse::StatusCode;

const QString pageAddress = QStringLiteral("/meltakart.html");

QString e(const QString &text)
{
    return text.toHtmlEscaped();
}

QString lira(double amount)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(amount, 'f', 2) + QStringLiteral(" TL");
}

QHttpServerResponse page(const QString &body, Status status = Status::Ok)
{
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Tolvar Otomotiv - Kredi Kartı ile Ödeme"
        "</title><style>body{font-family:sans-serif;max-width:36em;margin:2em auto}label{display:block;margin-top:.8em}"
        "input{font-size:1.1em;width:100%}.hata{color:#a01010}.tamam{color:#106010}</style></head><body>"
        "<h1>Kredi Kartı ile Ödeme</h1>%1</body></html>").arg(body);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8(), status);
}

QHttpServerResponse refusal(Status status, const QString &message)
{
    return page(QStringLiteral("<p class=\"hata\">%1</p><p><a href=\"%2\">Geri dön</a></p>").arg(e(message), pageAddress),
                status);
}

struct Customer {
    int carino = 0;
    QString adi;
    double bakiye = 0;
};

std::optional<Customer> customerOf(Store &store, const QString &carinoText)
{
    bool ok = false;
    const int carino = carinoText.trimmed().toInt(&ok);
    if (!ok || carino <= 0)
        return std::nullopt;
    const QSqlDatabase db = store.database();
    const std::optional<double> balance = customerBalance(db, carino);
    if (!balance)
        return std::nullopt;
    return Customer{carino, scalarSql(db, QStringLiteral("SELECT adi FROM cari WHERE carino = ?"), {carino}).toString(),
                    *balance};
}

QHttpServerResponse askForCustomer()
{
    return page(QStringLiteral("<form method=\"get\" action=\"%1\"><label>Cari numaranız"
                               "<input name=\"carino\" inputmode=\"numeric\" required></label>"
                               "<p><button type=\"submit\">Devam</button></p></form>").arg(pageAddress));
}

QHttpServerResponse form(const Customer &c, const QUrlQuery &query)
{
    const QString shown = query.queryItemValue(QStringLiteral("firmasi"), QUrl::FullyDecoded);
    const QString amount = query.queryItemValue(QStringLiteral("bakiye"), QUrl::FullyDecoded);
    QString body = QStringLiteral("<p>Cari: <b>%1</b> (%2)</p>").arg(e(c.adi)).arg(c.carino);
    if (!shown.isEmpty() && shown != c.adi)
        body += QStringLiteral("<p>Firma: %1</p>").arg(e(shown));
    body += QStringLiteral("<p>Açık bakiyeniz: <b>%1</b></p>").arg(e(lira(c.bakiye)));
    body += QStringLiteral(
        "<form method=\"post\" action=\"%1\" autocomplete=\"off\"><input type=\"hidden\" name=\"carino\" value=\"%2\">"
        "<label>Kart sahibi<input name=\"kartsahibi\" maxlength=\"60\" required></label>"
        "<label>Kart numarası<input name=\"kartno\" inputmode=\"numeric\" maxlength=\"23\" required></label>"
        "<label>Son kullanma tarihi (AA/YY)<input name=\"skt\" maxlength=\"5\" placeholder=\"12/29\" required></label>"
        "<label>Güvenlik kodu<input name=\"cvv\" inputmode=\"numeric\" maxlength=\"4\" required></label>"
        "<label>Tutar (TL)<input name=\"tutar\" value=\"%3\" required></label>"
        "<p><button type=\"submit\">Ödemeyi Yap</button></p></form>").arg(pageAddress).arg(c.carino).arg(e(amount));
    return page(body);
}

// "1234.56", "1234,56" or "1.234,56"; nothing for anything else or more than two decimals.
std::optional<double> amountOf(QString text)
{
    text = text.trimmed();
    if (text.contains(u','))
        text = text.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || roundMoney(value) != value)
        return std::nullopt;
    return value;
}

bool plausibleCard(const CardInput &card)
{
    const QString cvv = card.cvv.trimmed();
    return !card.holder.trimmed().isEmpty() && card.holder.size() <= 60 && card.number.size() <= 23
           && !cardDigits(card.number).isEmpty() && (cvv.size() == 3 || cvv.size() == 4)
           && !cardDigits(cvv).isEmpty() && card.expiry.size() <= 5;
}

QHttpServerResponse approved(const Customer &c, double amount, int sirano, const QString &last4, double balance)
{
    return page(QStringLiteral("<p class=\"tamam\">Ödemeniz onaylandı. Teşekkür ederiz.</p><table>"
                               "<tr><th>Cari</th><td>%1</td></tr><tr><th>Tutar</th><td>%2</td></tr>"
                               "<tr><th>Kart</th><td>**** **** **** %3</td></tr><tr><th>Ödeme No</th><td>%4</td></tr>"
                               "<tr><th>Kalan bakiye</th><td>%5</td></tr></table>"
                               "<p>Makbuzunuzu programdaki cari ekstreden alabilirsiniz.</p>")
                    .arg(e(c.adi), e(lira(amount)), e(last4)).arg(sirano).arg(e(lira(balance))));
}

QHttpServerResponse pay(Store &store, const QByteArray &body)
{
    if (body.size() > maxPaymentBody)
        return refusal(Status::BadRequest, QStringLiteral("İstek çok büyük."));
    const QUrlQuery fields(QString::fromUtf8(body).replace(u'+', u' '));
    const auto field = [&](const char *name) { return fields.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
    const std::optional<Customer> customer = customerOf(store, field("carino"));
    if (!customer)
        return refusal(Status::BadRequest, QStringLiteral("Cari bulunamadı."));
    const CardInput card{field("kartsahibi").trimmed(), field("kartno"), field("skt"), field("cvv")};
    const std::optional<double> amount = amountOf(field("tutar"));
    if (!plausibleCard(card) || !amount)
        return refusal(Status::BadRequest, QStringLiteral("Kart bilgileri veya tutar eksik ya da hatalı."));
    const ChargeResult check = checkCharge(store.database(), customer->carino, *amount);
    if (check.outcome == ChargeOutcome::BadAmount)
        return refusal(Status::BadRequest, QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
    if (check.outcome == ChargeOutcome::AboveBalance)
        return refusal(Status::BadRequest, QStringLiteral("Tutar açık bakiyenizden (%1) büyük olamaz.").arg(lira(customer->bakiye)));
    const AcquirerAnswer answer = authorise(card, QDate::currentDate());
    if (!answer.approved)
        return refusal(Status::PaymentRequired, answer.message);
    const QString last4 = cardDigits(card.number).right(4);
    const ChargeResult result = recordCardPayment(store, {customer->carino, *amount, card.holder, last4, answer.approval});
    if (result.outcome != ChargeOutcome::Recorded)
        return refusal(Status::Conflict, QStringLiteral("Bakiyeniz değişti; ödeme alınmadı. Lütfen tekrar deneyin."));
    return approved(*customer, *amount, result.sirano, last4, customerBalance(store.database(), customer->carino).value_or(0));
}

} // namespace

void addPaymentPage(QHttpServer &server, std::shared_ptr<Store> store)
{
    server.route(pageAddress, QHttpServerRequest::Method::Get, [store](const QHttpServerRequest &request) {
        if (request.url().query().size() > maxPaymentBody)
            return refusal(Status::BadRequest, QStringLiteral("İstek çok büyük."));
        const QUrlQuery query = request.query();
        if (!query.hasQueryItem(QStringLiteral("carino")))
            return askForCustomer();
        try {
            const std::optional<Customer> customer = customerOf(*store, query.queryItemValue(QStringLiteral("carino")));
            if (!customer)
                return refusal(Status::BadRequest, QStringLiteral("Cari bulunamadı."));
            return form(*customer, query);
        } catch (const std::exception &) {
            return refusal(Status::InternalServerError, QStringLiteral("Sunucu hatası. Lütfen sonra tekrar deneyin."));
        }
    });
    server.route(pageAddress, QHttpServerRequest::Method::Post, [store](const QHttpServerRequest &request) {
        try {
            return pay(*store, request.body());
        } catch (const std::exception &) {
            return refusal(Status::InternalServerError, QStringLiteral("Sunucu hatası. Ödeme alınmadı."));
        }
    });
}

} // namespace appserver
