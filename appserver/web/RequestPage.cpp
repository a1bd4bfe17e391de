/*
 * Serves a registration request form to a workstation the server does not know, and keeps the
 * posted answers in the outbox. A GET reads carino, kullanici and id from the query and rejects
 * malformed ones with 400. It then renders a form that carries these back as hidden fields, beside
 * one input per formFields entry. A POST checks the body size and content type, decodes the
 * url-encoded body and builds an OutboxEntry through entryOf. It hands that entry to addToOutbox
 * and shows the number it returns.
 */
#include "RequestPage.h"

#include "appserver/store/Outbox.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>
#include <optional>
#include <variant>

namespace appserver {

namespace {

using Status = QHttpServerResponse::StatusCode;

// Compared with the raw body before any decoding, so a body of 16,385 bytes or more is refused.
constexpr qsizetype maxBody = 16 * 1024;
const QString path = QStringLiteral("/formmailgonder.aspx");
const QString requestKind = QStringLiteral("Kayıt İsteği");

// The name is also the HTML input name and the key read back from the posted body. A required
// field gets the browser's required attribute, and entryOf rejects it when it is empty after
// trimming.
struct FormField {
    const char *name; // the outbox field it fills
    const char16_t *label;
    bool required;
};

// Form display order. entryOf looks up each name in outboxFields() to find the slot it fills.
// kullaniciadi is prefilled and konu is rendered as a textarea.
const FormField formFields[] = {
    {"firmaadi", u"Firma Adı", true}, {"yetkili", u"Yetkili", true},   {"telefon", u"Telefon", true},
    {"mail", u"Mail", true},          {"adres1", u"Adres", false},    {"ilce", u"İlçe", false},
    {"sehir", u"Şehir", false},       {"vd", u"Vergi Dairesi", false}, {"vn", u"Vergi No", false},
    {"kullaniciadi", u"Kullanıcı Adı", false}, {"konu", u"Açıklama", false},
};

// What identifies the workstation: the page's query, or the form's hidden fields.
struct Workstation {
    // 0 stands for "no carino given". The form sends it as an empty hidden value, which parses
    // back to 0.
    int carino = 0;
    QString kullanici, id;
};

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Only the title is escaped here; the body is inserted as it is, so callers escape what goes into
// it.
QHttpServerResponse page(const QString &title, const QString &body, Status status = Status::Ok)
{
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>%1</title>"
        "<style>body{font-family:sans-serif;margin:2em;max-width:40em}label{display:block;margin-top:.6em}"
        "input,textarea{width:100%}</style></head><body><h1>Tolvar Otomotiv</h1><h2>%1</h2>%2</body></html>")
                             .arg(esc(title), body);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8(), status);
}

QHttpServerResponse badRequest(const QString &reason)
{
    return page(QStringLiteral("İstek geçersiz"), QStringLiteral("<p>%1</p>").arg(esc(reason)), Status::BadRequest);
}

// Also reads the POST body, because the hidden fields use the same names. A blank carino gives 0.
// A non-number, such as "abc", or a negative number gives nullopt. So does a kullanici or id
// longer than maxOutboxField. " 12 " is trimmed and gives 12.
std::optional<Workstation> workstationOf(const QUrlQuery &query)
{
    Workstation w;
    const QString carino = query.queryItemValue(QStringLiteral("carino"), QUrl::FullyDecoded).trimmed();
    bool ok = true;
    // ok stays true on the empty branch, so a blank carino is not an error.
    w.carino = carino.isEmpty() ? 0 : carino.toInt(&ok);
    w.kullanici = query.queryItemValue(QStringLiteral("kullanici"), QUrl::FullyDecoded);
    w.id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    if (!ok || w.carino < 0 || w.kullanici.size() > maxOutboxField || w.id.size() > maxOutboxField)
        return std::nullopt;
    return w;
}

QString hidden(const char *name, const QString &value)
{
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(QLatin1String(name), esc(value));
}

QString form(const Workstation &w)
{
    QString html = QStringLiteral("<p>Bilgisayar ID: %1</p><p>Bu bilgisayar henüz kayıtlı değil. Firmanızın bilgilerini "
                                  "gönderin; kaydınızı yapıp size dönelim.</p><form method=\"post\" action=\"%2\">")
                       .arg(esc(w.id), path);
    // Writes 0 as an empty value so that posting the form parses back to the same 0.
    html += hidden("carino", w.carino > 0 ? QString::number(w.carino) : QString()) + hidden("kullanici", w.kullanici)
            + hidden("id", w.id);
    for (const FormField &f : formFields) {
        const QString name = QLatin1String(f.name);
        // Only the user-name field is prefilled, from the kullanici query value.
        const QString value = name == u"kullaniciadi" ? w.kullanici : QString();
        const QString label = QString::fromUtf16(f.label) + (f.required ? QStringLiteral(" *") : QString());
        html += name == u"konu"
                    ? QStringLiteral("<label>%1<textarea name=\"%2\" rows=\"5\"></textarea></label>").arg(esc(label), name)
                    : QStringLiteral("<label>%1<input name=\"%2\" value=\"%3\"%4></label>")
                          .arg(esc(label), name, esc(value), f.required ? QStringLiteral(" required") : QString());
    }
    return html + QStringLiteral("<p><button type=\"submit\">Gönder</button></p></form>");
}

// The posted form as an outbox entry; the reason as text when it cannot be one.
std::variant<OutboxEntry, QString> entryOf(const QUrlQuery &posted)
{
    const std::optional<Workstation> w = workstationOf(posted);
    if (!w)
        return QStringLiteral("Bilgisayar bilgileri geçersiz.");
    OutboxEntry entry;
    entry.tur = requestKind;
    entry.bilgisayarid = w->id;
    entry.carino = w->carino;
    entry.kullanici = w->kullanici;
    // Sized to every outbox column. Slot 0 holds the kind, and columns that no form field fills
    // stay empty strings.
    entry.values = QStringList(outboxFields().size());
    entry.values[0] = requestKind;
    for (const FormField &f : formFields) {
        // Trimmed first, so a required field holding only spaces counts as empty.
        const QString value = posted.queryItemValue(QLatin1String(f.name), QUrl::FullyDecoded).trimmed();
        if (f.required && value.isEmpty())
            return QStringLiteral("%1 boş olamaz.").arg(QString::fromUtf16(f.label));
        entry.values[outboxFields().indexOf(QLatin1String(f.name))] = value;
    }
    return entry;
}

QHttpServerResponse receive(Store &store, const QHttpServerRequest &request)
{
    // The size check comes first, so an oversized body is refused before its content type is even
    // looked at.
    if (request.body().size() > maxBody)
        return badRequest(QStringLiteral("İstek çok büyük."));
    // startsWith lets a parameter such as "; charset=utf-8" follow the type.
    if (!request.value(QByteArrayLiteral("Content-Type")).startsWith("application/x-www-form-urlencoded"))
        return badRequest(QStringLiteral("Form bekleniyordu."));
    // A form encodes blanks as '+'; a real '+' arrives as %2B.
    QByteArray body = request.body();
    // Must run before QUrlQuery decodes, because QUrlQuery does not turn '+' into a space.
    // "firmaadi=Oto+Parca%2B" becomes "Oto Parca+".
    body.replace('+', ' ');
    const auto entry = entryOf(QUrlQuery(QString::fromUtf8(body)));
    if (const QString *reason = std::get_if<QString>(&entry))
        return badRequest(*reason);
    // addToOutbox reports a rejected entry with std::invalid_argument, whose message becomes a 400
    // page. Other exceptions are not caught here.
    try {
        const int postano = addToOutbox(store, std::get<OutboxEntry>(entry));
        return page(QStringLiteral("İsteğiniz alındı"),
                    QStringLiteral("<p>İsteğiniz %1 numarasıyla kaydedildi. Teşekkür ederiz.</p>").arg(postano));
    } catch (const std::invalid_argument &error) {
        return badRequest(QString::fromUtf8(error.what()));
    }
}

} // namespace

// The GET route needs no store. The POST route captures its own copy of the shared_ptr, so the
// store lives as long as that route does.
void addRequestPage(QHttpServer &server, std::shared_ptr<Store> store)
{
    server.route(path, QHttpServerRequest::Method::Get, [](const QHttpServerRequest &request) {
        const std::optional<Workstation> w = workstationOf(request.query());
        if (!w)
            return badRequest(QStringLiteral("Bilgisayar bilgileri geçersiz."));
        return page(QStringLiteral("Kayıt İsteği"), form(*w));
    });
    server.route(path, QHttpServerRequest::Method::Post, [store](const QHttpServerRequest &request) {
        return receive(*store, request);
    });
}

} // namespace appserver
