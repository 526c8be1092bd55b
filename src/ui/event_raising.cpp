#include "ui/event_raising.h"

#include "ui/window_layer_state.h"

namespace {

// The one "ending" guard of every event.
template <typename Handler>
bool raises(Handler handler) {
    return handler != nullptr && !windowLayer().ending;
}

}  // namespace

void raisePlain(PlainHandler handler) {
    if (raises(handler)) handler();
}

void raiseFeedback(FeedbackHandler handler, int32_t first, int32_t second) {
    if (raises(handler)) handler(first, second);
}

PressResult raisePress(PressHandler handler, int32_t x, int32_t y, int32_t keyState) {
    return raises(handler) ? handler(x, y, keyState) : PressResult::None;
}
