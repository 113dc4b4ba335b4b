#pragma once
// Colours as 32-bit values: with the top byte 0 the three low bytes are red (lowest), green and
// blue; with the top byte 0xFF the lowest byte indexes the system's colour table.

#include <QColor>

#include <cstdint>

namespace ui {

using TColor = std::uint32_t;

inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clSkyBlue = 0x00F0CAA6;
inline constexpr TColor clBtnFace = 0xFF00000F; // system colour 15, the button face

// Whether the colour is an entry of the system's colour table, which the theme decides.
constexpr bool IsSystemColor(TColor color) {
    return (color & 0xFF000000) == 0xFF000000;
}

// The one place a TColor becomes a Qt colour; system colours come from the style's palette.
QColor ToQColor(TColor color);

} // namespace ui
