#include "capture/overlay.h"

#include <windowsx.h>

#include "output/clipboard.h"
#include "output/history.h"
#include "edit/input_method.h"
#include "capture/key_actions.h"
#include "capture/magnifier_layout.h"
#include "capture/monitor_dpi.h"
#include "pin/pin_handover.h"
#include "base/monitor_info.h"
#include "base/rect_conversion.h"
#include "output/save_dialog.h"
#include "output/saving.h"
#include "capture/single_instance.h"
#include "base/resource.h"
#include "base/texts.h"
#include "win32/window_proc.h"

namespace {

constexpr UINT_PTR CARET_TIMER = 1;

Point pointOf(LPARAM lParam) { return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool ctrlDown() { return GetKeyState(VK_CONTROL) < 0; }
bool shiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// The cursor over each grip: the arrows tell which way it resizes.
LPCWSTR cursorFor(Grip grip) {
    switch (grip) {
    case Grip::Inside: return IDC_SIZEALL;
    case Grip::TopLeft: case Grip::BottomRight: return IDC_SIZENWSE;
    case Grip::TopRight: case Grip::BottomLeft: return IDC_SIZENESW;
    case Grip::Left: case Grip::Right: return IDC_SIZEWE;
    case Grip::Top: case Grip::Bottom: return IDC_SIZENS;
    default: return IDC_CROSS;
    }
}

}  // namespace

Overlay::Overlay(const Picture& frozen, Picture& back, const Box& virtualScreen, const WindowFinder& windows,
                 const OverlaySettings& settings)
    : frozen_(frozen),
      painter_(frozen, back),
      virtualScreen_(virtualScreen),
      canvas_(Box{0, 0, virtualScreen.width(), virtualScreen.height()}),
      windows_(windows),
      settings_(settings),
      selection_(canvas_),
      editing_(frozen, canvas_, monitorDpiAt(Point{virtualScreen.left, virtualScreen.top})) {
    if (settings.hasBox) selection_.select(screenToCanvas(settings.box, virtualScreen));
    POINT cursor;
    if (GetCursorPos(&cursor)) pointer_ = clampedToCanvas(screenToCanvas(Point{cursor.x, cursor.y}, virtualScreen));
}

bool Overlay::create() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.style = CS_DBLCLKS | CS_OWNDC;  // a DC of its own: each step paints through it
    windowClass.lpfnWndProc = ownerWindowProc<Overlay>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_REGION_CAPTURE));
    windowClass.lpszClassName = OVERLAY_CLASS;
    if (!RegisterClassW(&windowClass)) return false;
    // Created hidden and shown with SetWindowPos: the show state the starting
    // program asks for (minimised) must not apply to the overlay.
    // Owned by a hidden window, which keeps it off the taskbar. A tool window
    // would too, but window managers do not give a tool window the keyboard.
    owner_.reset(CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr));
    window_ = CreateWindowExW(WS_EX_TOPMOST, OVERLAY_CLASS, texts().title, WS_POPUP, virtualScreen_.left,
                              virtualScreen_.top, virtualScreen_.width(), virtualScreen_.height(), owner_.get(),
                              nullptr, instance, this);
    if (!window_) return false;
    allowInputMethod(window_, false);
    return true;
}

int Overlay::run() {
    SetWindowPos(window_, HWND_TOPMOST, virtualScreen_.left, virtualScreen_.top, virtualScreen_.width(),
                 virtualScreen_.height(), SWP_SHOWWINDOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
    // The first picture is the dimmed screen alone, before any input is seen;
    // only then the rest: fonts, the window under the pointer, the magnifier, the toolbar.
    {
        const WindowDc dc(window_);
        painter_.paintFirst(canvas_, dc.get());
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_VALIDATE);
    refresh();

    MSG message;
    for (;;) {
        // While no message waits, the back buffer is made ready a little at a time.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && painter_.prepareBack()) continue;
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return exitCode_;
}

LRESULT Overlay::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (strip_.isOpen() && stripInput(message, wParam, lParam)) return 0;
    switch (message) {
    case WM_MOUSEMOVE: onMouseMove(pointOf(lParam)); return 0;
    case WM_LBUTTONDOWN: onButtonDown(pointOf(lParam)); return 0;
    case WM_LBUTTONUP: onButtonUp(pointOf(lParam)); return 0;
    case WM_LBUTTONDBLCLK: onDoubleClick(pointOf(lParam)); return 0;
    // On release, so that the button's release does not land in the window below.
    // Like Esc: the text or the tool first, then the selection, then the end.
    case WM_RBUTTONUP:
        if (editing_.escape()) refresh();
        else cancel();
        return 0;
    case WM_KEYDOWN: onKeyDown(static_cast<unsigned>(wParam)); return 0;
    // Typed text, from the keyboard or an input method, comes as UTF-16 characters.
    case WM_CHAR: onCharacter(static_cast<wchar_t>(wParam)); return 0;
    case WM_MOUSEWHEEL: onWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_KEYUP:
        if (wParam == VK_CONTROL) refresh();
        return 0;
    case WM_SETCURSOR:
        if (onSetCursor()) return TRUE;
        break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: onPaint(); return 0;
    case WM_CAPTURECHANGED:
        // Losing the mouse mid-drag (another window took it) ends the drag where it is.
        if (selection_.buttonHeld()) selection_.release(pointer_, Box{0, 0, 0, 0});
        if (editing_.drawing()) editing_.release(pointer_, false);
        refresh();
        return 0;
    case WM_COME_FORWARD: comeForward(); return 0;
    case WM_TIMER:
        if (wParam == CARET_TIMER) {
            editing_.blink();
            refresh();
        }
        return 0;
    case WM_DESTROY:
        if (!longCaptureChosen_) PostQuitMessage(exitCode_);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

Point Overlay::clampedToCanvas(Point p) const { return clampedInto(p, canvas_); }

Box Overlay::hoveredWindow() const {
    const Point screen{pointer_.x + virtualScreen_.left, pointer_.y + virtualScreen_.top};
    return intersection(screenToCanvas(windows_.boxAt(screen, ctrlDown()), virtualScreen_), canvas_);
}

void Overlay::onMouseMove(Point p) {
    pointer_ = clampedToCanvas(p);
    editing_.move(pointer_, shiftDown());
    selection_.drag(pointer_);
    refresh();
}

void Overlay::onButtonDown(Point p) {
    pointer_ = clampedToCanvas(p);
    SetCapture(window_);
    // The grips resize the selection whatever the tool; the toolbar and the
    // inside of the selection with a tool are the editor's.
    const Grip grip = selection_.gripUnder(pointer_);
    const bool onGrip = grip != Grip::Outside && grip != Grip::Inside && !editing_.overToolbar(pointer_);
    EditorRequest request = EditorRequest::NotMine;
    if (!onGrip) request = editing_.press(pointer_);
    if (request == EditorRequest::NotMine) {
        selection_.press(pointer_);
        if (selection_.phase() == Phase::Pressed) editing_.startOver();  // a new selection starts clean
    }
    refresh();
    if (request != EditorRequest::NotMine && request != EditorRequest::Handled) {
        if (GetCapture() == window_) ReleaseCapture();
        perform(request);
    }
}

void Overlay::onButtonUp(Point p) {
    pointer_ = clampedToCanvas(p);
    if (editing_.drawing()) editing_.release(pointer_, shiftDown());
    if (selection_.buttonHeld()) selection_.release(pointer_, hoveredWindow());
    // Released after the selection has settled, so WM_CAPTURECHANGED finds no drag to end.
    if (GetCapture() == window_) ReleaseCapture();
    refresh();
    if (takeOnRelease_) {
        takeOnRelease_ = false;
        take();
    }
}

void Overlay::onDoubleClick(Point p) {
    pointer_ = clampedToCanvas(p);
    // With a tool chosen a double-click draws like any press.
    if (selection_.phase() == Phase::Selected && selection_.box().contains(pointer_) && !editing_.toolChosen() &&
        !editing_.overToolbar(pointer_)) {
        takeOnRelease_ = true;
        return;
    }
    onButtonDown(p);
}

void Overlay::onKeyDown(unsigned virtualKey) {
    if (selection_.phase() == Phase::Selected || selection_.phase() == Phase::Choosing) {
        const EditorRequest request = editing_.key(virtualKey, ctrlDown(), shiftDown());
        refresh();
        if (request == EditorRequest::Handled) return;
        if (request != EditorRequest::NotMine) {
            perform(request);
            return;
        }
    }
    const KeyAction action = actionForKey(virtualKey, ctrlDown(), GetKeyState(VK_SHIFT) < 0);
    switch (action.command) {
    case KeyCommand::Copy: take(); break;
    case KeyCommand::Save: saveWithDialog(); break;
    case KeyCommand::Cancel:
        // Esc first leaves the text or the tool, then drops the selection, then cancels.
        if (editing_.escape()) refresh();
        else cancel();
        break;
    case KeyCommand::LongCapture: longCapture(); break;
    case KeyCommand::Recall: recall(); break;
    case KeyCommand::History: toggleStrip(); break;
    case KeyCommand::Move:
        if (selection_.phase() == Phase::Selected) {
            selection_.moveBy(action.dx, action.dy);
        } else if (selection_.phase() == Phase::Choosing) {
            // Without a box the arrows nudge the pointer, to aim at one pixel.
            POINT cursor;
            GetCursorPos(&cursor);
            SetCursorPos(cursor.x + action.dx, cursor.y + action.dy);
        }
        refresh();
        break;
    case KeyCommand::Resize:
        selection_.resizeBy(action.dx, action.dy);
        refresh();
        break;
    case KeyCommand::Outline: refresh(); break;
    // Pin and Remove come only from the strip's table.
    case KeyCommand::Pin:
    case KeyCommand::Remove:
    case KeyCommand::None: break;
    }
}

void Overlay::onCharacter(wchar_t c) {
    if (editing_.character(c)) refresh();
}

void Overlay::onWheel(int delta) {
    editing_.wheel(delta);
    refresh();
}

bool Overlay::onSetCursor() {
    if (editing_.overToolbar(pointer_)) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return true;
    }
    const Grip under = selection_.gripUnder(pointer_);
    if (editing_.toolChosen() && under == Grip::Inside) {
        SetCursor(LoadCursorW(nullptr, editing_.textTool() ? IDC_IBEAM : IDC_CROSS));
        return true;
    }
    const Grip grip = selection_.phase() == Phase::Moving || selection_.phase() == Phase::Resizing
                          ? selection_.heldGrip()
                          : under;
    SetCursor(LoadCursorW(nullptr, cursorFor(grip)));
    return true;
}

void Overlay::onPaint() {
    UniqueRegion update(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(window_, update.get(), FALSE);
    const PaintScope paint(window_);
    painter_.paint(shown_, editing_, update.get(), paint.dc());
    if (strip_.isOpen()) strip_.paint(paint.dc());
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) Scene Overlay::currentScene() {
    Scene scene = {};
    scene.canvas = canvas_;
    scene.hasSelection = selection_.hasBox();
    scene.selection = selection_.box();
    scene.showGrips = selection_.phase() == Phase::Selected;
    const Box& box = scene.selection;
    scene.selectionDpi = monitorDpiAt(Point{(box.left + box.right) / 2 + virtualScreen_.left,
                                            (box.top + box.bottom) / 2 + virtualScreen_.top});
    selection_.setGripReach(scaled(GRIP_REACH, scene.selectionDpi));
    scene.showHover = selection_.phase() == Phase::Choosing || selection_.phase() == Phase::Pressed;
    if (scene.showHover) scene.hover = hoveredWindow();
    scene.showPointerAids = selection_.choosing();
    scene.pointer = pointer_;
    scene.pointerDpi = monitorDpiAt(Point{pointer_.x + virtualScreen_.left, pointer_.y + virtualScreen_.top});
    scene.colourText = painter_.colourTextSize(scene.pointerDpi);
    return scene;
}

void Overlay::refresh() {
    // The strip covers the scene until it closes; then the scene catches up.
    if (strip_.isOpen()) return;
    // The input method has the keys only while a text is typed; otherwise
    // the tool's letters would start a composition.
    if (editing_.typing() != inputMethodAllowed_) {
        inputMethodAllowed_ = editing_.typing();
        allowInputMethod(window_, inputMethodAllowed_);
        if (inputMethodAllowed_) placeInputMethodWindow(window_, editing_.textPlace());
        // The caret blinks while a text is typed.
        if (inputMethodAllowed_) SetTimer(window_, CARET_TIMER, GetCaretBlinkTime(), nullptr);
        else KillTimer(window_, CARET_TIMER);
    }
    editing_.follow(selection_.box(), selection_.phase() == Phase::Selected);
    Box boxes[MAX_EDITING_DAMAGE + MAX_SCENE_CHANGES];
    int count = editing_.takeDamage(boxes);
    const Scene next = currentScene();
    if (!sameLook(next, shown_)) {
        count += sceneChanges(shown_, next, boxes + count);
        shown_ = next;
    }
    if (!count) return;
    const UniqueRegion changed(CreateRectRgn(0, 0, 0, 0)), part(CreateRectRgn(0, 0, 0, 0));
    for (int i = 0; i < count; ++i) {
        SetRectRgn(part.get(), boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom);
        CombineRgn(changed.get(), changed.get(), part.get(), RGN_OR);
    }
    // Painted at once through the window's own DC rather than invalidated:
    // under Wine each invalidation and each WM_PAINT's setup is a trip to the
    // server, together a few tenths of a millisecond of every step. The
    // system merges the pointer's moves while a step is painted, so none
    // waits behind another. WM_PAINT still repaints what the system uncovers.
    const WindowDc dc(window_);
    painter_.paint(shown_, editing_, changed.get(), dc.get());
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) bool Overlay::chosen() {
    if (strip_.isOpen() ? strip_.readChosen() : selection_.phase() == Phase::Selected) return true;
    MessageBeep(MB_OK);
    return false;
}

void Overlay::take() {
    if (!chosen()) return;
    if (settings_.savePath) {
        if (saveTo(settings_.savePath)) finish(EXIT_TAKEN);
        return;
    }
    Box box;
    const Picture& picture = taken(box);
    if (reportCopy(window_, copyToClipboard(window_, picture, box))) finish(EXIT_TAKEN);
}

void Overlay::saveWithDialog() {
    if (!chosen()) return;
    // Over the strip, or over the selection.
    const RECT over = rectOf(canvasToScreen(strip_.isOpen() ? strip_.band() : selection_.box(), virtualScreen_));
    const WideText path = askSavePath(window_, &over);
    if (path.length() && saveTo(path.text())) finish(EXIT_TAKEN);
}

bool Overlay::saveTo(const wchar_t* path) {
    Box box;
    const Picture& picture = taken(box);
    const DWORD error = savePicture(picture, box, path, settings_.jpegQuality);
    if (!error) return true;
    WideText text = saveFailureText(path, error);
    // A script that named the file hears why from the caller and gets the code;
    // a person keeps the selection and can save elsewhere.
    if (settings_.savePath) {
        failure_ = static_cast<WideText&&>(text);
        finish(EXIT_SAVE_FAILED);
    } else {
        showMessage(text.text(), MB_ICONERROR);
    }
    return false;
}

void Overlay::perform(EditorRequest request) {
    switch (request) {
    case EditorRequest::Copy: take(); break;
    case EditorRequest::Save: saveWithDialog(); break;
    case EditorRequest::Pin: pin(); break;
    case EditorRequest::LongCapture: longCapture(); break;
    case EditorRequest::PickColour: pickColour(); break;
    case EditorRequest::Close: finish(EXIT_CANCELLED); break;
    case EditorRequest::BringBack:
        selection_.select(editing_.bringBack());
        refresh();
        break;
    case EditorRequest::QuickColour:
    case EditorRequest::CustomColour: {
        const RECT over = rectOf(canvasToScreen(selection_.box(), virtualScreen_));
        editing_.chooseCustomColour(window_, over, request == EditorRequest::QuickColour);
        refresh();
        break;
    }
    default: break;
    }
}

void Overlay::pin() {
    if (!chosen()) return;
    // The pin lives in a process of its own, so that this one ends now and
    // whoever waits for it goes on. It shows where the picture was taken.
    Box box;
    const Picture& picture = taken(box);
    const Box region = strip_.isOpen() ? strip_.chosenRegion() : canvasToScreen(box, virtualScreen_);
    if (pinBox(window_, picture, box, Point{region.left, region.top})) finish(EXIT_TAKEN);
}

void Overlay::longCapture() {
    if (!chosen()) return;
    // The live screen, not the frozen one, is scrolled and taken, after
    // the overlay has gone: nothing may bring it back meanwhile.
    longCaptureRegion_ = canvasToScreen(selection_.box(), virtualScreen_);
    longCaptureChosen_ = true;
    // The window stays until what covers the screen next has the keyboard.
    exitCode_ = EXIT_CANCELLED;
    PostQuitMessage(exitCode_);
}

void Overlay::pickColour() {
    // The colour of the screen as it was, not of the dimmed overlay.
    wchar_t decimal[32], hex[16];
    colourTexts(frozen_.pixel(pointer_), decimal, hex);
    if (reportCopy(window_, copyTextToClipboard(window_, hex))) finish(EXIT_TAKEN);
}

void Overlay::cancel() {
    takeOnRelease_ = false;
    const bool dropped = selection_.drop();
    if (GetCapture() == window_) ReleaseCapture();
    if (dropped) {
        editing_.startOver();
        refresh();
        return;
    }
    finish(EXIT_CANCELLED);
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void Overlay::finish(int exitCode) {
    exitCode_ = exitCode;
    DestroyWindow(window_);
}

void Overlay::keepTaken() {
    // A colour picked ends with 0 too, but only while choosing; a picture
    // taken from the strip is in the history already.
    if (exitCode_ == EXIT_TAKEN && selection_.phase() == Phase::Selected && !strip_.isOpen())
        keepInHistory(editing_.picture(), selection_.box(), canvasToScreen(selection_.box(), virtualScreen_));
}

// Kept out of line: copied into its caller it makes the tool larger.
__attribute__((noinline)) void Overlay::recall() {
    Box region;
    if (!strip_.recall(region)) return;
    // Marks belong to the selection they were drawn on.
    editing_.startOver();
    selection_.select(screenToCanvas(region, virtualScreen_));
    refresh();
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void Overlay::showMessage(const wchar_t* text, UINT icon) {
    MessageBoxW(window_, text, texts().title, MB_OK | MB_TOPMOST | icon);
}

void Overlay::comeForward() {
    // A message box or the Save dialog of ours stays in front of the overlay.
    const HWND front = GetLastActivePopup(window_);
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(front ? front : window_);
}

const Picture& Overlay::taken(Box& box) {
    if (strip_.isOpen()) {
        const Picture& picture = strip_.picture();
        box = Box{0, 0, picture.width(), picture.height()};
        return picture;
    }
    editing_.finishText();
    box = selection_.box();
    return editing_.picture();
}

void Overlay::toggleStrip() {
    if (strip_.isOpen()) {
        // The scene shows again where the strip was, once, and catches up.
        strip_.close();
        InvalidateRect(window_, nullptr, FALSE);
        refresh();
        return;
    }
    const Point screen{pointer_.x + virtualScreen_.left, pointer_.y + virtualScreen_.top};
    if (strip_.open(screenToCanvas(boxOf(monitorInfoAt(screen).rcMonitor), virtualScreen_))) paintStrip();
    else showMessage(texts().historyEmpty, MB_ICONINFORMATION);
}

bool Overlay::stripInput(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A click chooses a picture, a double-click copies it.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!strip_.chooseAt(pointOf(lParam))) return true;
        if (message == WM_LBUTTONDOWN) break;
        take();
        return true;
    case WM_RBUTTONUP: toggleStrip(); return true;
    case WM_KEYDOWN: {
        const KeyAction action = actionForKey(static_cast<unsigned>(wParam), ctrlDown(), shiftDown(), STRIP_KEYS);
        switch (action.command) {
        case KeyCommand::Move: strip_.step(action.dx + action.dy); break;
        case KeyCommand::Remove: strip_.removeChosen(); break;
        case KeyCommand::Copy: take(); return true;
        case KeyCommand::Save: saveWithDialog(); return true;
        case KeyCommand::Pin: pin(); return true;
        case KeyCommand::Cancel: toggleStrip(); return true;
        default: return true;
        }
        break;
    }
    // The wheel would change the marks' width unseen.
    case WM_MOUSEWHEEL: return true;
    default: return false;
    }
    paintStrip();
    return true;
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void Overlay::paintStrip() {
    const WindowDc dc(window_);
    strip_.paint(dc.get());
}
