/*
 * Edits text held as code points, with the caret and the selection's anchor as indexes into it,
 * and converts to and from UTF-8 at the edges. One shared reference names the focused field; while
 * it is focused, update() passes each frame's text and keys to take_input(). An edit ends in
 * changed(), which rewrites the child texts through refresh() and then calls the handler. draw()
 * stores the matrix and rectangle that focus() and later presses use to relate the canvas to the
 * field. Handlers may destroy the field, so code that runs after one must check first.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "engine/scene/time.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {

Ref<TextInput>& focused_field() {
    static Ref<TextInput> f;
    return f;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < s.size()) out.push_back(base::utf8_next(s, pos));
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) base::utf8_append(out, c);
    return out;
}

// Code points from 0x10000 up take two units in UTF-16: "a" followed by U+1F600 counts 1 + 2 = 3.
int units16(std::u32string_view s) {
    int n = 0;
    for (char32_t c : s) n += c >= 0x10000 ? 2 : 1;
    return n;
}

// Keeps the longest start of `s` that holds at most `limit` UTF-16 units, in one pass.
void cut_to_units(std::u32string& s, int limit) {
    // Cuts between code points and never splits a pair: "a" and U+1F600 with a limit of 2 count 1,
    // then 3, so just "a" stays. A limit of zero or less empties the string, which insert() relies
    // on when the field is full.
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        n += s[i] >= 0x10000 ? 2 : 1;
        if (n > limit) {
            s.resize(i);
            return;
        }
    }
}

// Line breaks become "\n" (or go, on a single line); other control characters go.
std::u32string clean(std::u32string s, bool multi_line) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'\r') {
            // A CR LF pair is one break, so "a\r\nb" becomes "a\nb" and not two breaks. A lone CR
            // also becomes a break.
            if (i + 1 < s.size() && s[i + 1] == U'\n') ++i;
            c = U'\n';
        }
        if (c == U'\n') {
            if (multi_line) out.push_back(c);
            continue;
        }
        // Tabs fall in this range and are dropped as well.
        if (c < 0x20 || c == 0x7f) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

TextServices& text_services() {
    static TextServices s;
    return s;
}

int utf16_length(std::string_view utf8) {
    return units16(decode(utf8));
}

// Focus, composition, blink time and the last drawn place are not copied: the copy starts
// unfocused, and its place is unknown until it is drawn. The handlers are copied and run for the
// copy as well.
TextInput::TextInput(const TextInput& o)
    : Cloneable<TextInput>(o),
      multi_line(o.multi_line),
      character_limit(o.character_limit),
      interactable(o.interactable),
      padding(o.padding),
      style(o.style),
      placeholder_color(o.placeholder_color),
      caret_color(o.caret_color),
      selection_color(o.selection_color),
      on_change(o.on_change),
      on_end_edit(o.on_end_edit),
      value_(o.value_),
      placeholder_(o.placeholder_),
      caret_(o.caret_),
      anchor_(o.anchor_) {}

std::string TextInput::text() const {
    return encode(value_);
}

void TextInput::text(const std::string& value) {
    std::u32string v = clean(decode(value), multi_line);
    // Cut after cleaning, so that dropped characters do not use up the limit.
    if (character_limit > 0) cut_to_units(v, character_limit);
    value_ = std::move(v);
    // Must come before refresh(), which splits the text at the caret; an index past the end would
    // make substr throw.
    caret_ = anchor_ = static_cast<int>(value_.size());
    refresh();
}

void TextInput::placeholder(std::string value) {
    placeholder_ = std::move(value);
    refresh();
}

bool TextInput::focused() const {
    return focused_field().get() == this;
}

TextInput* TextInput::current() {
    return focused_field().get();
}

void TextInput::focus() {
    if (focused()) return;
    // Quiet: the other field's on_end_edit does not run. on_pointer() ends that edit itself before
    // it calls this.
    if (TextInput* other = focused_field().get()) other->unfocus();
    focused_field() = Ref<TextInput>(this);
    blink_ = 0.0f;
    if (auto& f = text_services().start_text_input) {
        // Where it was last drawn, in canvas pixels from the bottom-left.
        const glm::vec2 a = glm::vec2(last_matrix_ * glm::vec3(last_rect_.min, 1.0f)) + glm::vec2(800.0f, 450.0f);
        const glm::vec2 b = glm::vec2(last_matrix_ * glm::vec3(last_rect_.max, 1.0f)) + glm::vec2(800.0f, 450.0f);
        // The matrix may flip or turn the rectangle, so the two corners are sorted again.
        f(glm::min(a, b), glm::max(a, b));
    }
}

void TextInput::unfocus() {
    if (!focused()) return;
    // Released before the service is called and the text refreshed, so focused() is already false
    // for both.
    focused_field().reset();
    composition_.clear();
    anchor_ = caret_;
    if (auto& f = text_services().stop_text_input) f();
    refresh();
}

void TextInput::end_edit() {
    if (!focused()) return;
    // The focus goes first, so the handler sees an unfocused field and may focus this or another
    // one.
    unfocus();
    // The handler may destroy this field or set its text.
    if (on_end_edit) {
        // Calls a copy, because destroying the field would also destroy the function while it
        // runs. No member is touched after the call.
        auto handler = on_end_edit;
        handler(text());
    }
}

void TextInput::changed() {
    // The child texts are brought up to date first, so a handler that reads them sees the edit.
    refresh();
    if (on_change) {
        auto handler = on_change;
        handler(text());
    }
}

// Clamping lets callers pass caret_ - 1 at the start or caret_ + 1 at the end. Setting both
// indexes drops the selection.
void TextInput::caret(int position) {
    caret_ = anchor_ = std::clamp(position, 0, static_cast<int>(value_.size()));
}

// The anchor may lie after the caret, so users of the range sort the two first.
void TextInput::select(int anchor, int caret_at) {
    const int n = static_cast<int>(value_.size());
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(caret_at, 0, n);
}

std::string TextInput::selected_text() const {
    const int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    return encode(std::u32string_view(value_).substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

// Does not notify; the caller does so when this returns true.
bool TextInput::erase_selection() {
    if (anchor_ == caret_) return false;
    const int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    value_.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    caret_ = anchor_ = a;
    return true;
}

void TextInput::insert(std::u32string piece) {
    piece = clean(std::move(piece), multi_line);
    // Kept for comparison, so that replacing a selection with the same text, or typing into a full
    // field, gives no notice.
    std::u32string before = value_;
    erase_selection();
    if (character_limit > 0) {
        // The selection is already gone, so its units are free again: with a limit of 12, a full
        // field and 3 units selected, 12 - 9 = 3 may come in.
        cut_to_units(piece, character_limit - units16(value_));
    }
    value_.insert(static_cast<std::size_t>(caret_), piece);
    caret_ += static_cast<int>(piece.size());
    anchor_ = caret_;
    if (value_ != before) changed();
}

// Gives the index just after the previous break, or 0. line_end() gives the index of the next
// break itself, or the length, so the caret can stand at either.
int TextInput::line_start(int at) const {
    while (at > 0 && value_[static_cast<std::size_t>(at - 1)] != U'\n') --at;
    return at;
}

int TextInput::line_end(int at) const {
    const int n = static_cast<int>(value_.size());
    while (at < n && value_[static_cast<std::size_t>(at)] != U'\n') ++at;
    return at;
}

void TextInput::take_input() {
    const auto& in = input::state();
    // Handlers called from here may destroy the field; this reference is checked before members
    // are used again.
    const Ref<TextInput> self(this);
    composition_ = in.composition;
    // Committed text goes in before the keys of the same frame, so a Backspace then removes its
    // last code point.
    if (!in.text.empty()) insert(decode(in.text));
    if (!self || !focused()) return;
    // While the input method composes, the keys are its own.
    if (!composition_.empty()) {
        refresh();
        return;
    }
    for (const auto& k : in.keys) {
        if (!self || !focused()) return;
        // Read again for each key, since the one before may have changed the text.
        const int n = static_cast<int>(value_.size());
        const bool selection = anchor_ != caret_;
        using K = input::Key;
        switch (k.key) {
            case K::Enter:
                if (multi_line)
                    insert(U"\n");
                else
                    end_edit();
                break;
            case K::Backspace:
                if (erase_selection()) {
                    changed();
                } else if (caret_ > 0) {
                    value_.erase(static_cast<std::size_t>(caret_ - 1), 1);
                    anchor_ = --caret_;
                    changed();
                }
                break;
            case K::Delete:
                if (erase_selection()) {
                    changed();
                } else if (caret_ < n) {
                    value_.erase(static_cast<std::size_t>(caret_), 1);
                    changed();
                }
                break;
            // With a selection the caret goes to its edge rather than one step further: anchor 2
            // and caret 5 give 2 for Left and 5 for Right.
            case K::Left: caret(selection ? std::min(anchor_, caret_) : caret_ - 1); break;
            case K::Right: caret(selection ? std::max(anchor_, caret_) : caret_ + 1); break;
            case K::Home: caret(line_start(caret_)); break;
            case K::End: caret(line_end(caret_)); break;
            case K::Up:
            case K::Down: {
                if (!multi_line) {
                    caret(k.key == K::Up ? 0 : n);
                    break;
                }
                // The column counts code points, not drawn width.
                const int start = line_start(caret_), column = caret_ - start;
                if (k.key == K::Up) {
                    if (start == 0) {
                        caret(0);
                        break;
                    }
                    // start - 1 is the break that ends the line above, so it is also the furthest
                    // the caret may go on that line.
                    const int prev = line_start(start - 1);
                    caret(std::min(prev + column, start - 1));
                } else {
                    const int end = line_end(caret_);
                    if (end >= n) {
                        caret(n);
                        break;
                    }
                    const int next = end + 1;
                    // A shorter line stops the caret at its end: in "abcd\nef" from index 3, next
                    // is 5 and 5 + 3 is cut to 7.
                    caret(std::min(next + column, line_end(next)));
                }
                break;
            }
            case K::SelectAll: select(0, n); break;
            case K::Copy:
                if (selection && text_services().set_clipboard) text_services().set_clipboard(selected_text());
                break;
            case K::Paste:
                // Pasted text takes the same path as typing, so cleaning and the limit apply to
                // it.
                if (text_services().get_clipboard) insert(decode(text_services().get_clipboard()));
                break;
            default: break;
        }
    }
    // Covers frames without an edit, such as one where the composition has just gone and must
    // leave the shown text.
    if (self) refresh();
}

Text* TextInput::text_child() {
    Object* o = object().find("Text");
    return o ? o->get<Text>() : nullptr;
}

Text* TextInput::placeholder_child() {
    Object* o = object().find("Placeholder");
    return o ? o->get<Text>() : nullptr;
}

void TextInput::awake() {
    auto make = [&](const char* name) {
        // Children that already exist are kept, so their own settings survive and none is made
        // twice.
        if (object().find(name)) return;
        auto& child = object().add_child(name);
        auto& t = child.add<Text>();
        t.raycast_target = false;
    };
    make("Placeholder");
    make("Text");
    refresh();
}

void TextInput::refresh() {
    if (!alive()) return;
    // Padding larger than the box gives an inner size of 0, not a negative one. A 300 by 60 box
    // with the default padding leaves 268 by 44.
    const glm::vec2 inner = glm::max(object().size - glm::vec2(padding.x + padding.z, padding.y + padding.w), 0.0f);
    const glm::vec2 rect_centre = (glm::vec2(0.5f) - object().pivot) * object().size;
    // Unequal padding moves the centre by half the difference: 40 on the left and 16 on the right
    // shift it 12 to the right.
    const glm::vec2 centre = rect_centre + glm::vec2((padding.x - padding.z) * 0.5f, (padding.y - padding.w) * 0.5f);
    render::TextStyle st = style;
    // metrics() turns off wrapping and tags in the same way; if the two differed, the caret would
    // not match the drawn text.
    st.wrap = false;
    st.rich = false;
    st.align = render::HorizontalAlign::Left;
    st.vertical = multi_line ? render::VerticalAlign::Top : render::VerticalAlign::Middle;
    auto place = [&](Text* t) {
        Object& o = t->object();
        o.size = inner;
        o.position = {centre.x, centre.y, 0.0f};
    };
    if (Text* t = text_child()) {
        place(t);
        const auto at = static_cast<std::size_t>(caret_);
        // The composition is spliced in for display only: "abcd" with the caret at 2 and "x" being
        // composed shows "abxcd", while value_ stays "abcd".
        std::string shown = encode(std::u32string_view(value_).substr(0, at)) + composition_ +
                            encode(std::u32string_view(value_).substr(at));
        t->style(st);
        t->text(std::move(shown));
    }
    if (Text* p = placeholder_child()) {
        place(p);
        render::TextStyle ps = st;
        ps.color = placeholder_color;
        p->style(ps);
        p->text(placeholder_);
        p->object().set_active(value_.empty() && composition_.empty());
    }
}

void TextInput::update() {
    if (!focused()) return;
    blink_ += time::unscaled_delta();
    const auto& in = input::state();
    // A press anywhere else ends the edit.
    if (in.left_pressed && !focus_pressed_ && pointer::pressed_target() != this) {
        end_edit();
        // The handler may have destroyed the field, so nothing else may run here.
        return;
    }
    focus_pressed_ = false;
    take_input();
}

void TextInput::on_disable() {
    unfocus();
}

// Releases the focus without unfocus(), whose refresh() would write to the child texts.
void TextInput::on_destroy() {
    if (focused()) {
        focused_field().reset();
        if (auto& f = text_services().stop_text_input) f();
    }
}

void TextInput::on_pointer(PointerEvent& e) {
    if (e.kind != PointerEvent::Kind::Down || !interactable) return;
    if (!focused()) {
        // Another field loses its focus to this one, by the user's hand: it ends its edit.
        if (TextInput* other = focused_field().get()) other->end_edit();
        focus();
        focus_pressed_ = true;
        // The press that focuses puts the caret at the end; a later press places it under the
        // pointer.
        caret(static_cast<int>(value_.size()));
        refresh();
        return;
    }
    // A press inside the field being edited moves the caret there.
    focus_pressed_ = true;
    // The composition is shown at the caret, so the caret stays put until it is over.
    if (composition_.empty()) place_caret(e.position);
}

// Uses the style that metrics() last set on measure_, so metrics() has to be called first.
float TextInput::measure(std::u32string_view piece) {
    if (piece.empty()) return 0.0f;
    measure_.content(encode(piece));
    return measure_.preferred_width();
}

TextInput::Metrics TextInput::metrics(const render::Rect& r) {
    // The text is laid out raw and unwrapped, so a line's prefix width is the caret's x.
    render::TextStyle st = style;
    st.wrap = false;
    st.rich = false;
    st.best_fit = false;
    // A long text shrinks to fit its box: measure at the size it is drawn.
    if (Text* t = text_child(); t && style.best_fit && !value_.empty())
        if (const float used = t->report().used_size; used > 0.0f) st.size = used;
    if (!(measure_.style() == st)) measure_.style(st);
    Metrics m;
    measure_.content("あ");
    m.one = measure_.preferred_height(0.0f);
    measure_.content("あ\nあ");
    // Two lines less one give the step between lines: heights of 30 and 66 give 36. The minimum of
    // 1 keeps place_caret() from dividing by zero.
    m.pitch = std::max(1.0f, measure_.preferred_height(0.0f) - m.one);
    m.left = r.min.x + padding.x;
    // The top of the first line. A single line is centred between the paddings: from -30 to 30
    // with 8 on both sides and a line height of 30, it is 0 + 15 = 15.
    m.top = multi_line ? r.max.y - padding.w : (r.min.y + padding.y + r.max.y - padding.w) * 0.5f + m.one * 0.5f;
    return m;
}

void TextInput::place_caret(glm::vec2 canvas_point) {
    // Nothing can be measured without fonts, so the caret goes to the end.
    if (!render::Fonts::ready()) {
        caret(static_cast<int>(value_.size()));
        return;
    }
    const Metrics mt = metrics(last_rect_);
    const glm::vec2 local = glm::vec2(glm::inverse(last_matrix_) * glm::vec3(canvas_point, 1.0f));
    int line = multi_line ? static_cast<int>(std::floor((mt.top - local.y) / mt.pitch)) : 0;
    int start = 0;
    for (; line > 0; --line) {
        const int e = line_end(start);
        // A press below the text ends on the last line.
        if (e >= static_cast<int>(value_.size())) break;
        start = e + 1;
    }
    const int end = line_end(start);
    int best = start;
    float best_d = std::abs(local.x - mt.left);
    // Tries each caret position on the line by the width of the text before it, and keeps the
    // nearest. On a tie the earlier one stays.
    for (int i = start + 1; i <= end; ++i) {
        const float x = mt.left + measure(std::u32string_view(value_).substr(static_cast<std::size_t>(start),
                                                                             static_cast<std::size_t>(i - start)));
        const float d = std::abs(local.x - x);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    caret(best);
}

void TextInput::draw(DrawContext& ctx) {
    if (!ctx.in_canvas()) return;
    if (interactable && ctx.interactable())
        ctx.hit(*this);
    else
        ctx.block();
    // Stored before the return for unfocused fields, because the press or call that gives focus
    // needs the place of the last draw.
    last_matrix_ = ctx.matrix();
    last_rect_ = ctx.rect();
    if (!focused() || !render::Fonts::ready()) return;
    const Metrics mt = metrics(ctx.rect());
    const float one = mt.one, pitch = mt.pitch, top = mt.top;
    auto width_of = [&](std::u32string_view t) { return measure(t); };
    auto line_of = [&](int at) {
        int line = 0;
        for (int i = 0; i < at; ++i)
            if (value_[static_cast<std::size_t>(i)] == U'\n') ++line;
        return line;
    };
    auto x_of = [&](int at) {
        const int s = line_start(at);
        return mt.left + width_of(std::u32string_view(value_).substr(static_cast<std::size_t>(s),
                                                                     static_cast<std::size_t>(at - s)));
    };
    auto key = ctx.key();
    if (anchor_ != caret_) {
        const int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
        // One rectangle per line: "ab\ncd" selected from 1 to 4 gives 1 to 2, then 3 to 4. The
        // minimum width of 6 keeps an empty line in the selection visible.
        for (int s = a; s <= b;) {
            const int e = std::min(line_end(s), b);
            const float y = top - line_of(s) * pitch;
            render::draw_rect(ctx.list(), key, ctx.matrix(),
                              {{x_of(s), y - one}, {std::max(x_of(e), x_of(s) + 6.0f), y}}, selection_color);
            s = e + 1;
        }
    }
    const float y = top - line_of(caret_) * pitch;
    const float x = x_of(caret_);
    if (!composition_.empty()) {
        // The composition sits at the caret, underlined; the caret follows it.
        const float w = width_of(decode(composition_));
        render::draw_rect(ctx.list(), key, ctx.matrix(), {{x, y - one - 2.0f}, {x + w, y - one + 1.0f}}, caret_color);
        render::draw_rect(ctx.list(), key, ctx.matrix(), {{x + w, y - one}, {x + w + 3.0f, y}}, caret_color);
        return;
    }
    // Shown for half a second, hidden for the next: 0.3 s gives 0 and shows it, 0.7 s gives 1 and
    // hides it. focus() resets the time, so the caret shows at once.
    if (static_cast<int>(blink_ * 2.0f) % 2 == 0)
        render::draw_rect(ctx.list(), key, ctx.matrix(), {{x, y - one}, {x + 3.0f, y}}, caret_color);
}

}  // namespace engine
