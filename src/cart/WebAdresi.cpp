/*
 * Builds an item's picture address from the web root, handler path and stock number.
 */
#include "cart/WebAdresi.h"

#include "platform/Endpoints.h"

namespace orders {

QString resimAdresi(int stokno)
{
    return platform::webRoot() + u"/resimgoster.ashx?id=" + QString::number(stokno);
}

} // namespace orders
