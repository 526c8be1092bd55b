#pragma once
#include "ui/window_description.h"

// Rows of a control table. Each kind's helper takes what every control of
// that kind must say and fills in the rest the way the kind usually is:
// visible, enabled, black text on button face, left-aligned, arrow cursor,
// no handlers. The modifiers change one thing of a row, so that a row reads
// as its kind plus what differs.
class ControlRow {
public:
    constexpr ControlRow(const char* name, ControlKind kind, int container, POINT place, SIZE size)
        : row_{name, kind, container, place, size,
               true, true,                                   // visible, enabled
               nullptr, nullptr, rgbColour(0, 0, 0),         // no caption, no font, black text
               BUTTON_FACE, HorizontalAlign::Left, nullptr,  // background, left, no gradient
               {0, 0, 0}, false, false, BUTTON_FACE, {}} {}  // no pictures, arrow, unchecked

    constexpr ControlRow text(const char* caption, const FontDescription* font,
                              Colour colour = rgbColour(0, 0, 0)) const {
        return with([&](ControlDescription& row) {
            row.text = caption;
            row.font = font;
            row.textColour = colour;
        });
    }
    constexpr ControlRow pictures(PictureId normal, PictureId hover = 0, PictureId pressed = 0) const {
        return with([&](ControlDescription& row) {
            row.pictures[0] = normal;
            row.pictures[1] = hover;
            row.pictures[2] = pressed;
        });
    }
    constexpr ControlRow background(Colour colour) const {
        return with([&](ControlDescription& row) { row.background = colour; });
    }
    constexpr ControlRow gradient(const Gradient* stops) const {
        return with([&](ControlDescription& row) { row.gradient = stops; });
    }
    constexpr ControlRow outline(Colour colour) const {
        return with([&](ControlDescription& row) { row.outline = colour; });
    }
    constexpr ControlRow hidden() const {
        return with([](ControlDescription& row) { row.visible = false; });
    }
    constexpr ControlRow disabled() const {
        return with([](ControlDescription& row) { row.enabled = false; });
    }
    constexpr ControlRow centred() const {
        return with([](ControlDescription& row) { row.align = HorizontalAlign::Centre; });
    }
    constexpr ControlRow handCursor() const {
        return with([](ControlDescription& row) { row.handCursor = true; });
    }
    constexpr ControlRow checked() const {
        return with([](ControlDescription& row) { row.checked = true; });
    }
    constexpr ControlRow onClick(PlainHandler handler) const {
        return with([&](ControlDescription& row) { row.events.clicked = handler; });
    }
    constexpr ControlRow onPress(PressHandler handler) const {
        return with([&](ControlDescription& row) { row.events.leftButtonPressed = handler; });
    }
    constexpr ControlRow onFeedback(FeedbackHandler handler) const {
        return with([&](ControlDescription& row) { row.events.feedback = handler; });
    }

    constexpr operator ControlDescription() const { return row_; }

private:
    template <typename Change>
    constexpr ControlRow with(Change change) const {
        ControlRow changed = *this;
        change(changed.row_);
        return changed;
    }

    ControlDescription row_;
};

// A button drawn from three pictures that raises clicked when released on it.
constexpr ControlRow pictureButton(const char* name, int container, POINT place, SIZE size,
                                   PictureId normal, PictureId hover, PictureId pressed,
                                   PlainHandler clicked) {
    return ControlRow(name, ControlKind::PictureButton, container, place, size)
        .pictures(normal, hover, pressed)
        .onClick(clicked);
}

// A 16 x 16 icon on a background colour.
constexpr ControlRow pictureBox(const char* name, int container, POINT place, SIZE size, PictureId icon,
                                Colour background) {
    return ControlRow(name, ControlKind::PictureBox, container, place, size)
        .pictures(icon)
        .background(background);
}

// A caption drawn straight onto what lies beneath it.
constexpr ControlRow transparentLabel(const char* name, int container, POINT place, SIZE size,
                                      const char* caption, const FontDescription* font, Colour colour) {
    return ControlRow(name, ControlKind::TransparentLabel, container, place, size)
        .text(caption, font, colour);
}

// A caption on its own background, a solid colour or a gradient.
constexpr ControlRow label(const char* name, int container, POINT place, SIZE size, const char* caption,
                           const FontDescription* font, Colour colour, Colour background) {
    return ControlRow(name, ControlKind::Label, container, place, size)
        .text(caption, font, colour)
        .background(background);
}

// The system's group box, the container of radio buttons.
constexpr ControlRow groupBox(const char* name, int container, POINT place, SIZE size, const char* caption,
                              const FontDescription* font) {
    return ControlRow(name, ControlKind::GroupBox, container, place, size).text(caption, font);
}

// The system's automatic radio button.
constexpr ControlRow radioButton(const char* name, int container, POINT place, SIZE size, const char* caption,
                                 const FontDescription* font, PlainHandler clicked) {
    return ControlRow(name, ControlKind::RadioButton, container, place, size)
        .text(caption, font)
        .onClick(clicked);
}

// A rectangle outlined in one colour and filled with button face.
constexpr ControlRow shapeBox(const char* name, int container, POINT place, SIZE size, Colour outline) {
    return ControlRow(name, ControlKind::ShapeBox, container, place, size).outline(outline);
}
