/*
 * Mounts the missions screen and the post box hidden under the given root, gives the story canvas
 * the handles and callbacks that set them up and end them, and gives the screens a way back to the
 * canvas.
 */
#include "app/story_home_windows.h"

#include "cafe/home/missions_screen.h"
#include "cafe/home/post_box.h"
#include "units/story_select/story_canvas.h"

namespace app {

void story_home_windows(engine::Object& root, STORY_Canvas& canvas) {
    engine::Ref<Mission_main::Mission_screen> missions;
    auto& m = Mission_main::mission_screen().into(missions, "Mission_main").hidden().mount(root);
    canvas.Quest_window = engine::Ref<engine::Object>(&m);
    engine::Ref<PostBox_scr::PostBox_screen> post;
    auto& p = PostBox_scr::post_box_screen().into(post, "PostBox_main").hidden().mount(root);
    canvas.PostBox_window = engine::Ref<engine::Object>(&p);
    canvas.Mission_SetUp = [missions] {
        if (missions) missions->SetUp();
    };
    canvas.Mission_End = [missions] {
        if (missions) missions->End_Mission_Menu();
    };
    canvas.PostBox_SetUp = [post] {
        if (post) post->SetUp();
    };
    canvas.PostBox_End = [post] {
        if (post) post->End_PostBox();
    };
    // The screens' own close buttons close them as the story's cancel does.
    auto* c = &canvas;
    // The raw pointer keeps nothing alive, so the canvas must outlast every call of either
    // End_Calc.
    if (missions) missions->End_Calc = [c] { c->Click_Quest_Cancel(); };
    if (post) post->End_Calc = [c] { c->Click_Post_Cancel(); };
}

}  // namespace app
