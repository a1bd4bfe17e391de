/*
 * Converts between session records and JSON: the server fills a TSonucBilgisi from a SessionInfo
 * or from a bare machine identifier, and reads one back to find the sending user in the database.
 */
#include "SessionRecord.h"

#include "model/RecordJson.h"
#include "model/TSonucBilgisi.h"

namespace appserver {

QJsonObject sessionRecordJson(const SessionInfo &s, int programVersion)
{
    TSonucBilgisi record;
    record.setBILGISAYARID(s.bilgisayarId);
    record.setSaticiMail(s.saticiMail);
    record.setSirano(s.user.sirano);
    record.setCariAdi(s.cariAdi);
    record.setSIFRE(s.user.sifre);
    record.setSaticiNo(s.saticiNo);
    record.setCARINO(s.carino);
    // The active flag goes out as 1 or 0.
    record.setAKTIF(s.user.aktif ? 1 : 0);
    record.setKullanicimail(s.user.mail);
    record.setADI(s.user.adi);
    record.setSaticiTelefon(s.saticiTelefon);
    record.setcarikod(s.cariKod);
    record.setVarmi(true);
    record.setSaticiAdi(s.saticiAdi);
    record.setMusteriTipi(s.user.musteriTipi);
    record.setVersion(programVersion);
    return model::toJson(record);
}

QJsonObject unknownWorkstationJson(const QString &machineId, int programVersion)
{
    // Only the identifier, Varmi and version are set; every other field keeps TSonucBilgisi's
    // defaults.
    TSonucBilgisi record;
    record.setBILGISAYARID(machineId);
    record.setVarmi(false);
    record.setVersion(programVersion);
    return model::toJson(record);
}

std::unique_ptr<TSonucBilgisi> sessionFromJson(const QJsonValue &value)
{
    return model::fromJson<TSonucBilgisi>(value);
}

std::optional<UserAccount> senderOf(const QSqlDatabase &db, const QJsonValue &record)
{
    const std::unique_ptr<TSonucBilgisi> session = sessionFromJson(record);
    if (!session)
        return std::nullopt;
    // Only the record's Sirano is used; the account itself comes from the database, not from the
    // record.
    return findUser(db, session->Sirano());
}

} // namespace appserver
