#include "tools/talk_editor/talk_editor.h"

#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "story/talk/talk_fixture.h"

namespace {

using CHAR_DATA_talk::TALK_CHAR_KND;

// Three members; page 0 speaks slot 0 at speed 1.27, page 1 has no speaker and stops the music.
const char* SCRIPT =
    "DERA,TOM,QZ_P_YABUSAME,\n"
    "A,Hi,0=0=1@1=1=0@2=2=1,0,0=True@1=False@2=False,,,,,,,1.27,-1,\n"
    "B,Yo@there,,-1,,,,,,,,3,-2,\n";

class TalkEditor : public talk_test::TalkWorld {
protected:
    TEST_Talk* editor = nullptr;
    std::filesystem::path dir;

    void SetUp() override {
        TalkWorld::SetUp();
        dir = std::filesystem::temp_directory_path() / ("virelle_talk_editor_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        TalkWorld::TearDown();
    }

    // Opens the editor on a script file (none for an empty editor) and lets its pictures arrive.
    void open(const std::string& text) {
        std::string path;
        if (!text.empty()) {
            path = (dir / "script.csv").string();
            base::files::write_atomic(path, text);
        }
        // Every member's stand and first faces, as the asset store would give them.
        stock_all(CHAR_DATA_talk::stand_picture_addresses());
        for (auto k : base::enum_values<TALK_CHAR_KND>())
            for (int f = 1; f <= 3; ++f)
                if (auto a = CHAR_DATA_talk::face_picture_address(k, f); !a.empty()) stock(a);
        auto& w = engine::World::get();
        w.register_scene("E", [this, path](engine::Scene& s) {
            tools::build_talk_editor(s, path);
            editor = s.root().get_in_children<TEST_Talk>(true);
        });
        w.load_scene("E");
        frame(3);
        ASSERT_TRUE(editor);
        talk = editor->TALK_MAIN;
    }
    talk::Talk_dat_T& page(int i) { return talk->Talk_dat.at(static_cast<std::size_t>(i)); }
};

TEST_F(TalkEditor, OpensAScriptAndShowsItsFirstPage) {
    open(SCRIPT);
    EXPECT_EQ(editor->CharNum_Input->text(), "3");
    ASSERT_EQ(editor->CharKnd_Dropdown_list.size(), 3u);
    EXPECT_EQ(editor->CharKnd_Dropdown_list[2]->value(), static_cast<int>(TALK_CHAR_KND::QZ_P_YABUSAME));
    EXPECT_EQ(editor->Page_DropDown->options.size(), 2u);
    ASSERT_EQ(editor->CharDat_Frame_List.size(), 3u);
    EXPECT_EQ(editor->TalkSpd_Input->text(), "1.3");
    EXPECT_EQ(editor->TalkCharNum_Input->text(), "0");
    EXPECT_EQ(editor->Char_Dat_Sort_list().size(), 12u);
    // The second row offers the three slots with its own selected, and the members by name.
    auto& row = *editor->CharDat_Frame_List[1];
    const auto& obj = row.Input_List.at(static_cast<int>(TEST_Talk::CHARDAT_SORT_KND::OBJ_NUM));
    ASSERT_EQ(obj.size(), 1u);
    EXPECT_EQ(obj[0]->get<engine::Dropdown>()->value(), 1);
    EXPECT_EQ(obj[0]->get<engine::Dropdown>()->options.size(), 3u);
    EXPECT_EQ(row.Input_List.at(static_cast<int>(TEST_Talk::CHARDAT_SORT_KND::CHAR_NUM))[0]
                  ->get<engine::Dropdown>()
                  ->caption(),
              "TOM");
    // The player shows the page with its opening skipped.
    EXPECT_TRUE(talk->Talk_flag);
    EXPECT_FALSE(talk->OP_flag);
    EXPECT_TRUE(talk->TEST_flag);
    EXPECT_EQ(talk->UI_Window->scale.x, 1.0f);

    // Following the player: it turns to page 1, the panels follow.
    talk->Move_Page(1);
    frame();
    EXPECT_EQ(editor->Now_PageNum, 1);
    EXPECT_EQ(editor->TalkEdit_Input->text(), "Yo\nthere");
    EXPECT_EQ(editor->BGM_num_Input->text(), "-2");
}

// A row's controls share their column's width, measured from the row's left edge, as the header cells above them.
TEST_F(TalkEditor, RowControlsLieUnderTheirHeaders) {
    open(SCRIPT);
    using K = TEST_Talk::CHARDAT_SORT_KND;
    page(0).Char_dat[0].Anim_knd = {talk::TEXT_ANIMATION::HOP, talk::TEXT_ANIMATION::Num};
    editor->Set_Page();
    const auto& row = *editor->CharDat_Frame_List.at(0);
    struct Cell {
        K column;
        std::size_t index;
        float centre_x, width;
    };
    const Cell cells[] = {
        {K::OBJ_NUM, 0, 40, 80},          {K::CHAR_NUM, 0, 205, 250},       {K::FACE_NUM, 0, 370, 80},
        {K::ACTIVE_FLAG, 0, 440, 50},     {K::STAND_XY, 0, 510, 80},        {K::STAND_XY, 1, 590, 80},
        {K::STAND_MOVE_TIME, 0, 670, 80}, {K::STAND_SIZE, 0, 750, 80},      {K::STAND_FLIP, 0, 820, 50},
        {K::FACE_XY, 0, 890, 80},         {K::FACE_XY, 1, 970, 80},         {K::FACE_FLIP, 0, 1040, 50},
        {K::ANIMATION_NUM, 0, 1100, 60},  {K::ANIMATION_KND, 0, 1230, 200}, {K::ANIMATION_KND, 1, 1430, 200},
    };
    for (const auto& c : cells) {
        const auto& o = *row.Input_List.at(static_cast<int>(c.column)).at(c.index);
        EXPECT_FLOAT_EQ(o.position.x + 1530.0f / 2.0f, c.centre_x) << base::enum_name(c.column) << " " << c.index;
        EXPECT_FLOAT_EQ(o.size.x, c.width) << base::enum_name(c.column) << " " << c.index;
        EXPECT_FLOAT_EQ(o.size.y, 50.0f);
    }
    // The count member is the last option of an animation list.
    EXPECT_EQ(row.Input_List.at(static_cast<int>(K::ANIMATION_KND))[1]->get<engine::Dropdown>()->value(), 14);
    // The header cells start where their columns do.
    const float header_x[] = {0, 80, 330, 410, 470, 630, 710, 790, 850, 1010, 1070, 1130};
    std::size_t i = 0;
    for (const auto& [knd, column] : TEST_Talk::Char_Dat_Sort_list()) {
        const auto* cell = editor->CharDat_TopFrame_base->find("Top_" + std::string(base::enum_name(knd)));
        ASSERT_TRUE(cell);
        EXPECT_FLOAT_EQ(cell->position.x - column.size.x / 2.0f + 1530.0f / 2.0f, header_x[i++]);
    }
}

// The text panel previews the box in the speaker's colours, and in the no-speaker colours otherwise.
TEST_F(TalkEditor, TextPreviewTakesTheSpeakersColours) {
    open(SCRIPT);
    ASSERT_TRUE(editor->Talk_frame_Color && editor->Name_back_Color && editor->Name_frame_Color);
    const auto& dera = CHAR_DATA_talk::Talk_char_base_dat().at(TALK_CHAR_KND::DERA);
    EXPECT_EQ(editor->Talk_frame_Color->color, dera.Color_Frame);
    EXPECT_EQ(editor->Name_back_Color->color, dera.Color_Frame);
    EXPECT_EQ(editor->Name_frame_Color->color, (engine::render::Color{0, 0, 0, 1}));
    EXPECT_EQ(editor->TalkEdit_text_gradation->colorBottom, dera.Color_Text);

    editor->Click_Next_Page();
    EXPECT_EQ(editor->Talk_frame_Color->color, (engine::render::Color{0, 0, 0, 1}));
    EXPECT_EQ(editor->Name_back_Color->color, (engine::render::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(editor->TalkEdit_text_gradation->colorBottom, (engine::render::Color{1, 1, 0, 1}));
}

TEST_F(TalkEditor, PageConfirmKeepsWhatWasNotChanged) {
    open(SCRIPT);
    // A row edit confirms the page: the speed shown as 1.3 stays 1.27, the other rows keep their values.
    editor->CharDat_Frame_List[1]->Input_Active_Flag(true);
    frame(2);
    EXPECT_EQ(page(0).text_spd, 1.27f);
    EXPECT_TRUE(page(0).Char_dat[1].Active_flag);
    EXPECT_TRUE(page(0).Char_dat[0].Active_flag);

    // Texts that hold no number keep the stored values; a changed speed is stored.
    editor->TalkCharNum_Input->text("abc");
    editor->BGM_num_Input->text("");
    editor->TalkSpd_Input->text("2.5");
    editor->CharDat_Frame_List[0]->Input_Stand_X("x");
    EXPECT_EQ(page(0).talk_char, 0);
    EXPECT_EQ(page(0).bgm_num, -1);
    EXPECT_EQ(page(0).text_spd, 2.5f);
    EXPECT_EQ(page(0).Char_dat[0].Stand_XY.x, 0.0f);
    frame(2);
    EXPECT_EQ(editor->TalkCharNum_Input->text(), "0");

    // An animation count of 3 over one item pads with None.
    editor->CharDat_Frame_List[2]->Animation_list = {talk::TEXT_ANIMATION::IKARI};
    editor->CharDat_Frame_List[2]->Input_Animation_Num("3");
    EXPECT_EQ(page(0).Char_dat[2].Anim_knd,
              (std::vector{talk::TEXT_ANIMATION::IKARI, talk::TEXT_ANIMATION::None, talk::TEXT_ANIMATION::None}));
    frame(2);
    EXPECT_EQ(editor->CharDat_Frame_List[2]
                  ->Input_List.at(static_cast<int>(TEST_Talk::CHARDAT_SORT_KND::ANIMATION_KND))
                  .size(),
              3u);

    // Text and name lose their commas.
    editor->Input_Talk_text("a,b\nc");
    EXPECT_EQ(page(0).talk_text, "ab\nc");
    editor->Input_Name_text("N,a");
    EXPECT_EQ(page(0).name, "Na");
}

TEST_F(TalkEditor, AddAndDeleteRefillThePanelsAlsoAfterTheEnd) {
    open(SCRIPT);
    // The player passes the last page and stops.
    talk->Move_Page(2);
    seconds(1.5f);
    ASSERT_FALSE(talk->Talk_flag);
    ASSERT_EQ(editor->Now_PageNum, 0);
    editor->Click_Add_Page(true);
    EXPECT_EQ(editor->Now_PageNum, 1);
    EXPECT_EQ(talk->Talk_dat.size(), 3u);
    EXPECT_EQ(editor->Page_DropDown->options.size(), 3u);
    // The panels show the new page, so an edit goes to it, not over the former page's values.
    EXPECT_EQ(editor->TalkEdit_Input->text(), "");
    EXPECT_EQ(editor->CharDat_Frame_List.at(0)->Face_num, -1);
    editor->CharDat_Frame_List[0]->Input_Face_Num("2");
    EXPECT_EQ(page(1).Char_dat[0].face_num, 2);
    EXPECT_EQ(page(0).Char_dat[0].face_num, 1);
    EXPECT_EQ(page(0).talk_text, "Hi");

    editor->Click_Delete_Page();
    EXPECT_EQ(editor->Now_PageNum, 0);
    EXPECT_EQ(editor->TalkEdit_Input->text(), "Hi");
    EXPECT_EQ(editor->Page_DropDown->options.size(), 2u);
}

TEST_F(TalkEditor, CastConfirmShrinksEveryPage) {
    open(SCRIPT);
    page(1).Char_dat[1].char_num = 2;
    editor->CharKnd_Dropdown_list[1]->value(static_cast<int>(TALK_CHAR_KND::None));
    editor->Click_AppChar_Confirm();
    EXPECT_EQ(talk->talk_char_knd, (talk::Cast{TALK_CHAR_KND::DERA, TALK_CHAR_KND::QZ_P_YABUSAME}));
    for (const auto& p : talk->Talk_dat) EXPECT_EQ(p.Char_dat.size(), 2u);
    EXPECT_EQ(page(1).Char_dat[1].char_num, 1);
    seconds(1.5f);
    EXPECT_EQ(editor->CharDat_Frame_List.size(), 2u);

    // The count input: a text that is no number gives one drop-down list, 0 none.
    editor->SetCharKnd_Num("abc");
    EXPECT_EQ(editor->CharNum, 1);
    EXPECT_EQ(editor->CharKnd_Dropdown_list.size(), 1u);
    EXPECT_EQ(editor->CharKnd_Dropdown_list[0]->value(), static_cast<int>(TALK_CHAR_KND::DERA));
    editor->SetCharKnd_Num("0");
    EXPECT_TRUE(editor->CharKnd_Dropdown_list.empty());
}

TEST_F(TalkEditor, ABadScriptLeavesTheEditorEmpty) {
    open("DERA,\nA,x,0=zz=1,0,,,,,,,,3,-1,\n");
    EXPECT_TRUE(talk->Talk_dat.empty());
    EXPECT_TRUE(talk->talk_char_knd.empty());
    EXPECT_FALSE(talk->Talk_flag);
    EXPECT_TRUE(editor->CharDat_Frame_List.empty());
    EXPECT_TRUE(logged("会話データを読み込めません"));
    // Nothing to write over the file either.
    editor->SavePath_text->text((dir / "script.csv").string());
    editor->Click_SAVE_Button();
    EXPECT_FALSE(base::files::exists((dir / "script.csv_BackUp").string()));
}

TEST_F(TalkEditor, NewScriptFromAnEmptyEditorIsWritten) {
    open("");
    EXPECT_EQ(editor->CharNum_Input->text(), "1");
    EXPECT_TRUE(editor->CharDat_Frame_List.empty());
    editor->Click_Add_Page(true);
    editor->SetCharKnd_Num("2");
    editor->CharKnd_Dropdown_list[0]->value(static_cast<int>(TALK_CHAR_KND::DERA));
    editor->CharKnd_Dropdown_list[1]->value(static_cast<int>(TALK_CHAR_KND::TOM));
    editor->Click_AppChar_Confirm();
    seconds(1.5f);
    ASSERT_EQ(editor->CharDat_Frame_List.size(), 2u);
    editor->CharDat_Frame_List[0]->Input_Face_Num("1");
    frame(2);
    editor->CharDat_Frame_List[0]->Input_Active_Flag(true);
    frame(2);
    editor->TalkCharNum_Input->text("0");
    editor->Click_PageEdit_Confirm();
    editor->Input_Name_text("A");
    editor->Input_Talk_text("a,b\nc");

    // The save panel stays open on a failure and closes on success.
    editor->Click_SAVE_and_LOAD_Button();
    editor->SavePath_text->text((dir / "missing" / "x.csv").string());
    editor->Click_SAVE_Button();
    EXPECT_TRUE(editor->SaveFrame_flag);
    const auto path = (dir / "new.csv").string();
    editor->SavePath_text->text(path);
    editor->Click_SAVE_Button();
    EXPECT_FALSE(editor->SaveFrame_flag);
    EXPECT_EQ(*base::files::read(path),
              "DERA,TOM,\nA,ab@c,0=0=1@1=1=0,0,0=True@1=False,0=0=0=0.1@1=0=0=0.1,0=False@1=False,0=1@1=1,0=0=0@1=0=0,"
              "0=False@1=False,,3,-1,\n\n");
}

}  // namespace
