#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace wrapsmith::ui {

// Texts cross between the engine (UTF-8 std::string) and the widgets (QString) here.
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace wrapsmith::ui
