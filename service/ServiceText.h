#pragma once
// Wire text is Windows-1251 bytes; the database holds Unicode text. These two
// turn one into the other at the data layer's edge.

#include "core/Cp1251.h"

#include <QString>
#include <QVariant>
#include <string>

namespace halvane::service {

inline QString DbText(const std::string &cp1251)
{
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

inline std::string WireText(const QVariant &value)
{
    return Utf8ToCp1251(value.toString().toStdString());
}

} // namespace halvane::service
