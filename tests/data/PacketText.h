#pragma once

#include "data/DataSet.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QTest>

// Data packets written as JSON text, loaded through either reader of DataSet so both are held
// to the same behaviour.
enum class LoadPath { Object, Text };
Q_DECLARE_METATYPE(LoadPath)

inline QByteArray packetText(const QByteArray &columns, const QByteArray &rows)
{
    return "{\"columns\":" + columns + ",\"rows\":" + rows + "}";
}

inline void loadPacket(data::DataSet &dataSet, const QByteArray &json, LoadPath path, bool asReader = false)
{
    if (path == LoadPath::Text) {
        asReader ? dataSet.copyFromReaderJson(json) : dataSet.SetDataFromJson(json);
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    asReader ? dataSet.copyFromReader(object) : dataSet.SetData(object);
}

inline void addLoadPaths()
{
    QTest::addColumn<LoadPath>("path");
    QTest::newRow("object") << LoadPath::Object;
    QTest::newRow("text") << LoadPath::Text;
}
