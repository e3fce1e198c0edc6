// The dialogue stage's layout: the tap area, the letterbox bars, the stands and face frames, the dialogue window
// (text box, name box and page arrow) at the bottom, the skip button and the skip dialog. Talk scripts place the
// stands and face frames in screen pixels from the centre (a stand at x = -400 stands left, a face frame at
// y = 170 sits between the stands' heads and the top bar).
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "shell/load_asset.h"
#include "story/talk/talk_main.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace story {

namespace {

using engine::Image;
using engine::Object;

constexpr float WINDOW_WIDTH = 1440.0f;
constexpr float WINDOW_HEIGHT = 240.0f;
constexpr float FACE_SIZE = 240.0f;

// Raycasts are off, so that a decoration drawn over the stage does not take the taps meant for the
// page-turning area; the dimmer behind the skip dialog turns them on again for itself.
Image& shape(Object& o, glm::vec2 size, theme::Color colour, float corner) {
    o.size = size;
    auto& img = o.add<Image>();
    img.color = colour;
    img.corner_radius = corner;
    img.raycast_target = false;
    return img;
}

engine::Text& text(Object& o, glm::vec2 size, engine::render::TextStyle style) {
    o.size = size;
    auto& t = o.add<engine::Text>("", style);
    t.raycast_target = false;
    return t;
}

// A mark of the face frame: a picture of the stage's own set, hidden until a performance shows it.
Object& mark(Object& parent, const std::string& name, const char* picture, glm::vec2 at, float size) {
    auto& o = parent.add_child(name, false);
    o.position = {at.x, at.y, 0.0f};
    o.size = {size, size};
    // The picture is fetched while the frame is being built, so the mark pictures must be loaded
    // before Reset_Talk runs. "Ase" becomes Img/Talk_img/Mark/Ase.png.
    auto& img = o.add<Image>(Load_Asset::Get_Asset_Sprite(std::string("Img/Talk_img/Mark/") + picture + ".png"));
    img.raycast_target = false;
    return o;
}

engine::Ref<Object> ref(Object& o) {
    return engine::Ref<Object>(&o);
}

// A stand slot: a soft halo in the character's colour behind the picture.
Object& make_stand(Object& parent, const std::string& name) {
    auto& o = parent.add_child(name);
    // Reset_Talk looks up both children by the names "Halo" and "Char_img"; under another name the
    // slot would be left without that image. Their sizes are left open here, since show_slot sets
    // them from the picture.
    auto& halo = o.add_child("Halo");
    shape(halo, {0.0f, 0.0f}, theme::Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f);
    auto& pic = o.add_child("Char_img");
    auto& img = pic.add<Image>();
    img.raycast_target = false;
    return o;
}

Talk_Face_Frame& make_face_frame(Object& parent, const std::string& name) {
    auto& o = parent.add_child(name, false);
    auto& f = o.add<Talk_Face_Frame>();
    // Three squares lie inside each other: 240 for the rim, 228 for the coloured frame and 200 for
    // the face, which leaves a rim of 6 and a frame of 14 on each side.
    auto& back = shape(o, {FACE_SIZE, FACE_SIZE}, theme::text, 28.0f);
    back.tint = theme::outline;  // a dark rim round the coloured frame
    f.Back_img = engine::Ref<Image>(&back);
    f.Frame =
        engine::Ref<Image>(&shape(o.add_child("Frame"), {FACE_SIZE - 12.0f, FACE_SIZE - 12.0f}, theme::text, 24.0f));
    auto& face = o.add_child("Char_img");
    face.size = {FACE_SIZE - 40.0f, FACE_SIZE - 40.0f};
    auto& face_img = face.add<Image>();
    face_img.raycast_target = false;
    f.Char_img = engine::Ref<Image>(&face_img);

    // Marks are placed from the frame's centre. Its edges lie at 120, so a mark at (118, 118) sits
    // on the upper right corner and hangs about half outside.
    auto& w = o.add_child("Anim_Window");
    w.size = {FACE_SIZE, FACE_SIZE};
    f.Anim_Window = ref(w);
    f.TEKATEKA_obj = ref(mark(w, "TEKATEKA_obj", "Tekateka", {-86.0f, 86.0f}, 96.0f));
    f.Baloon_obj_01 = ref(mark(w, "Baloon_obj_01", "Balloon_01", {118.0f, 118.0f}, 124.0f));
    f.Baloon_obj_02 = ref(mark(w, "Baloon_obj_02", "Balloon_02", {118.0f, 118.0f}, 136.0f));
    f.EXCLAMATION_obj = ref(mark(w, "EXCLAMATION_obj", "Exclamation", {118.0f, 124.0f}, 80.0f));
    f.QUESTION_obj = ref(mark(w, "QUESTION_obj", "Question", {118.0f, 124.0f}, 80.0f));
    f.GURUGURU_obj = ref(mark(w, "GURUGURU_obj", "Guruguru", {118.0f, 122.0f}, 110.0f));
    // The group and its dots both start hidden, so a performance has to show both levels. The
    // notes below are built the same way.
    auto& dots = w.add_child("POINT_base", false);
    dots.position = {118.0f, 122.0f, 0.0f};
    dots.size = {96.0f, 32.0f};
    f.POINT_base = ref(dots);
    // The dots stand at x = -30, 0 and 30 within the group; at 28 wide they leave gaps of 2.
    for (int i = 0; i < 3; ++i)
        f.POINT_obj.push_back(ref(mark(dots, "POINT_obj_" + std::to_string(i), "Point",
                                       {-30.0f + 30.0f * static_cast<float>(i), 0.0f}, 28.0f)));
    auto& notes = w.add_child("ONPU_obj_base", false);
    notes.size = {FACE_SIZE, FACE_SIZE};
    f.ONPU_obj_base = ref(notes);
    for (int i = 0; i < 3; ++i)
        f.ONPU_obj.push_back(ref(mark(notes, "ONPU_obj_" + std::to_string(i), "Onpu",
                                      {-86.0f + 86.0f * static_cast<float>(i), 70.0f}, 56.0f)));
    f.IKARI_obj = ref(mark(w, "IKARI_obj", "Ikari", {84.0f, 84.0f}, 84.0f));
    f.ASE_obj = ref(mark(w, "ASE_obj", "Ase", {96.0f, 110.0f}, 64.0f));
    f.DAMAGE_obj = ref(mark(w, "DAMAGE_obj", "Damage", {0.0f, 0.0f}, 100.0f));
    f.HEART_obj = ref(mark(w, "HEART_obj", "Heart", {130.0f, 10.0f}, 72.0f));
    return f;
}

// The buttons keep a reference to the player, which holds because the dialog is mounted under the
// player's own root object. Both answers go through Talk_main, which closes the dialog and the
// dimmer together.
ui::Element skip_dialog(Talk_main& t) {
    return ui::panel(
        {.width = 760.0f, .padding = 32.0f},
        ui::column(
            {.gap = 24.0f}, ui::label(theme::heading, "会話スキップ"),
            ui::label(theme::body, "この会話をスキップしますか？", {.width = 680.0f, .height = 72.0f}),
            ui::row(
                {.gap = 24.0f},
                ui::button("やめる", theme::quiet).on_tap("Click_Skip_NG_Button", [&t] { t.Click_Skip_NG_Button(); }),
                ui::button("スキップする", theme::primary).on_tap("Click_Skip_OK_Button", [&t] {
                    t.Click_Skip_OK_Button();
                }))));
}

}  // namespace

// Children are added from back to front: tap area, bars, stands, faces, window, skip button,
// dimmer, dialog. The tap area comes first so that the buttons lie above it and get their own
// taps. The root starts inactive until Reset_Talk shows it.
Talk_main& build_talk_player(engine::Object& parent) {
    auto& root = parent.add_child("Talk_main", false);
    root.size = {1600.0f, 900.0f};
    root.add<engine::Canvas>("UI_FRONT", 50);
    auto& t = root.add<Talk_main>();
    // Kept as factories: the number of stands and face frames depends on the cast, so Reset_Talk
    // calls them for each script.
    t.Stand_img_obj = make_stand;
    t.Face_Frame_obj = make_face_frame;

    // Taps anywhere on the stage turn the page; it also holds the screen behind still.
    ui::spacer(1600.0f, 900.0f).on_tap("Click_talk", [&t] { t.Click_talk(); }).mount(root);

    auto& mask = root.add_child("Mask_rect");
    mask.size = {1600.0f, 900.0f};
    t.Mask_rect = ref(mask);
    // The bars start hidden with no height; set_bars gives them their size and position during the
    // opening and the ending.
    for (const char* name : {"Bar_top", "Bar_bottom"}) {
        auto& bar = mask.add_child(name, false);
        shape(bar, {1600.0f, 0.0f}, theme::Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f);
        (std::string(name) == "Bar_top" ? t.Bar_top : t.Bar_bottom) = ref(bar);
    }

    // Both layers have the stage's size and centre, so script coordinates can be used as local
    // positions unchanged.
    auto& stands = root.add_child("Char_stand_frame");
    stands.size = {1600.0f, 900.0f};
    t.Char_stand_frame = ref(stands);
    auto& faces = root.add_child("Face_Frame_Canvas");
    faces.size = {1600.0f, 900.0f};
    t.Face_Frame_Canvas = ref(faces);

    // The dialogue window: its centre is the origin of the page arrow's bob.
    auto& window = root.add_child("UI_Window");
    // The window covers y from -420 to -180, so its lower part lies over the bottom bar, whose
    // upper edge reaches -300.
    window.position = {0.0f, -300.0f, 0.0f};
    window.size = {WINDOW_WIDTH, WINDOW_HEIGHT};
    t.UI_Window = ref(window);
    t.Talk_frame_Color = engine::Ref<Image>(
        &shape(window.add_child("Talk_frame_Color"), {WINDOW_WIDTH, WINDOW_HEIGHT}, theme::Color{0, 0, 0, 1}, 22.0f));
    // 12 smaller than the frame behind it, so 6 of the speaker's colour shows on each side. In the
    // name box the roles are turned round: the outer shape stays black and the inner one takes the
    // colour.
    t.Talk_back_Color =
        engine::Ref<Image>(&shape(window.add_child("Talk_back_Color"), {WINDOW_WIDTH - 12.0f, WINDOW_HEIGHT - 12.0f},
                                  theme::Color{0, 0, 0, 0.85f}, 18.0f));
    auto body = theme::style(theme::body, engine::render::HorizontalAlign::Left);
    body.size = 32.0f;
    body.max_size = 32.0f;
    body.min_size = 24.0f;
    body.vertical = engine::render::VerticalAlign::Top;
    body.line_spacing = 1.15f;
    body.color = theme::Color{1, 1, 1, 1};
    auto& line = window.add_child("Talk_text");
    // The text area is 1320 x 180 and, lowered by 14, covers y from -104 to 76 in the window. That
    // leaves 44 free at the top, where the name box overlaps the edge, and 16 at the bottom.
    line.position = {0.0f, -14.0f, 0.0f};
    t.Talk_text = engine::Ref<engine::Text>(&text(line, {WINDOW_WIDTH - 120.0f, WINDOW_HEIGHT - 60.0f}, body));
    t.Talk_text_gradation = engine::Ref<Text_Gradation>(&line.add<Text_Gradation>());

    auto& name_box = window.add_child("Name_box", false);
    // Gives a centre at (-510, 142): the box begins 30 inside the window's left edge and overlaps
    // its top edge by 10.
    name_box.position = {-WINDOW_WIDTH / 2.0f + 210.0f, WINDOW_HEIGHT / 2.0f + 22.0f, 0.0f};
    t.Name_box = ref(name_box);
    t.Name_frame_Color = engine::Ref<Image>(
        &shape(name_box.add_child("Name_frame_Color"), {360.0f, 64.0f}, theme::Color{0, 0, 0, 1}, 18.0f));
    t.Name_back_Color = engine::Ref<Image>(
        &shape(name_box.add_child("Name_back_Color"), {350.0f, 54.0f}, theme::Color{0, 0, 0, 0.5f}, 14.0f));
    auto name_style = theme::style(theme::body);
    name_style.size = name_style.max_size = 30.0f;
    name_style.color = theme::Color{1, 1, 1, 1};
    t.Name_text = engine::Ref<engine::Text>(&text(name_box.add_child("Name_text"), {320.0f, 54.0f}, name_style));

    auto arrow_style = theme::style(theme::body);
    arrow_style.color = theme::amber;
    auto& arrow = window.add_child("Arrow_img", false);
    // The middle of the bob. update writes both coordinates on each frame from its own numbers, so
    // moving the arrow means changing them there as well.
    arrow.position = {600.0f, -100.0f, 0.0f};
    text(arrow, {40.0f, 40.0f}, arrow_style).text("▼");
    t.Arrow_img = ref(arrow);

    // Centred at x = 680 and 200 wide, the button ends at 780, 20 short of the screen's edge, and
    // its centre at y = 390 lies within the open top bar.
    ui::button("スキップ", theme::quiet, {.width = 200.0f})
        .on_tap("Click_Skip_Button", [&t] { t.Click_Skip_Button(); })
        .at(680.0f, 390.0f)
        .mount(root);

    // Added after the skip button so that it covers that as well; the dialog follows it and stays
    // within reach.
    auto& warning = root.add_child("Warning_Window", false);
    // Dims the stage and takes every tap while the skip dialog is open.
    shape(warning, {1600.0f, 900.0f}, theme::dim, 0.0f).raycast_target = true;
    t.Warning_Window = ref(warning);
    skip_dialog(t).into(t.Skip_Window, "Skip_Window").hidden().mount(root);
    return t;
}

}  // namespace story
