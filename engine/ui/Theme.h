/*
 * Compile-time constants that reach the controls in two ways: some are copied into members as
 * defaults, such as Label's colour, and others are read on each rebuild, such as LineEdit's edges.
 */
#pragma once
// Default colours and sizes of the UI controls, in one table; scenes override them per control.
#include "engine/core/Math.h"

namespace eng::ui_theme {

inline constexpr double kFontSize = 16;
// Affects hit areas as well as looks: ItemList adds it above and below each row's text, and
// LineEdit subtracts it from the click position.
inline constexpr double kPadding = 4;
inline constexpr double kCorner = 4;

inline constexpr Color kText = Color::rgb8(255, 255, 255);
inline constexpr Color kTextDim = Color::rgb8(160, 160, 160);
inline constexpr Color kPanel = Color::rgb8(62, 46, 30, 235);
inline constexpr Color kPanelEdge = Color::rgb8(205, 165, 95);
inline constexpr Color kField = Color::rgb8(28, 28, 28, 225);
inline constexpr Color kFieldEdge = Color::rgb8(120, 120, 120);
// Also marks HSlider's grabber while the slider is hovered or dragged.
inline constexpr Color kFocusEdge = Color::rgb8(245, 205, 80);
inline constexpr Color kButton = Color::rgb8(105, 155, 55);
inline constexpr Color kButtonHover = Color::rgb8(135, 190, 80);
inline constexpr Color kButtonPressed = Color::rgb8(75, 115, 40);
inline constexpr Color kButtonDisabled = Color::rgb8(95, 95, 95);
inline constexpr Color kTrack = Color::rgb8(45, 45, 45);
inline constexpr Color kFill = Color::rgb8(95, 200, 85);
inline constexpr Color kGrabber = Color::rgb8(235, 235, 235);
inline constexpr Color kTick = Color::rgb8(90, 220, 70);
inline constexpr Color kSelected = Color::rgb8(80, 120, 205, 210);
inline constexpr Color kHoverRow = Color::rgb8(255, 255, 255, 40);

} // namespace eng::ui_theme
