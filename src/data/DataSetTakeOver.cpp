#include "data/DataSet.h"

namespace data {

// A background load fills a dataset of its own; the screen's dataset only changes here, on the
// GUI thread, so a window closed during the load leaves the worker nothing of its to touch.
void DataSet::takeOver(DataSet &loaded)
{
    if (&loaded == this)
        return;
    beginReset();
    m_editing = false;
    m_fields = std::move(loaded.m_fields);
    m_columns = std::move(loaded.m_columns);
    m_rowCount = loaded.m_rowCount;
    m_active = loaded.m_active;
    m_recNo = 0;
    endReset();
    loaded.clearFields();
}

} // namespace data
