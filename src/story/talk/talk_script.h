// Talk scripts: one dialogue scene as a cast and a list of pages, read from CSV rows. Row 0 names the cast; every
// later row is one page whose per-slot cells change only what they name, so slot states carry over from page to
// page. The loader and the picture scan are plain functions, shared by the dialogue player and the talk editor.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/enum.h"
#include "record/common/csv.h"
#include "story/tree/talk_cast.h"

namespace talk {

// Emotion performances of a face frame, started page by page.
VIRELLE_ENUM(TEXT_ANIMATION, std::int32_t, None = 0, IN = 1, OUT = 2, GURUGURU = 3, ONPU = 4, IKARI = 5,
             EXCLAMATION = 6, ASE = 7, TEKATEKA = 8, DAMAGE = 9, HOP = 10, QUESTION = 11, POINT = 12, HEART = 13,
             Num = 14)

// The columns of a page row.
VIRELLE_ENUM(CSV_INDEX, std::int32_t, NAME = 0, TALK_TEXT = 1, FACE_KND = 2, TALK_CHAR = 3, ACTIVE = 4, STAND_XY = 5,
             STAND_FLIP = 6, STAND_SCALE = 7, FACE_XY = 8, FACE_FLIP = 9, FACE_ANIM = 10, TALK_SPD = 11, BGM_FLAG = 12)

using Cast = std::vector<CHAR_DATA_talk::TALK_CHAR_KND>;

// One page: the line, its speaker and the state of every slot on stage.
struct Talk_dat_T {
    // One slot (a stand picture and a face frame) on one page.
    struct Char_dat_T {
        int obj_index = -1;  // the slot this entry drives
        int char_num = 0;    // cast index shown in the slot
        int face_num = 0;    // 0 hidden, f >= 1 face f, -1 the face of the nearest earlier page that names one
        bool Active_flag = false;
        glm::vec2 Stand_XY{0.0f, 0.0f};
        float Stand_Move_time = 0.1f;
        bool Stand_Flip = false;
        float Stand_Scale = 1.0f;
        glm::vec2 Face_XY{0.0f, 0.0f};
        bool Face_Flip = false;
        std::vector<TEXT_ANIMATION> Anim_knd;

        Char_dat_T Clone() const { return *this; }
    };

    std::vector<Char_dat_T> Char_dat;
    std::string name;
    int talk_char = -1;  // cast index of the speaker, -1 none
    std::string talk_text;
    float text_spd = 3.0f;
    int bgm_num = -1;  // -1 keep the music, -2 stop it, k >= 0 play entry k of the story node's music list

    // A copy of every slot entry, the name, speaker, text and speed; the music instruction is not copied.
    Talk_dat_T Clone() const;
};

struct Script {
    Cast cast;
    std::vector<Talk_dat_T> pages;
};

// A script that cannot be read: the row (0 is the cast) and what was wrong with it.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int row, const std::string& what);
    int row() const { return row_; }

private:
    int row_;
};

// The text of a script handed over as it stands (the editor's form), as opposed to a script name.
struct ScriptText {
    std::string text;
};

// "Talk_dat/{name}" as rows; nothing when there is no such resource.
std::optional<My_Library::my_CSV::Rows> read_script(const std::string& name);

// Fills the cast and the pages from rows. A malformed cell throws ScriptError; the pages then hold the earlier rows
// and the failing row's partly filled page. No rows at all is a script without a cast row, and fails too.
void Loading_Talk_dat(const My_Library::my_CSV::Rows& rows, Cast& cast, std::vector<Talk_dat_T>& pages);
Script load_script(const My_Library::my_CSV::Rows& rows);

// The face that slot `obj_index` shows on page `page`: its own face, or for -1 the nearest earlier page's face that
// is 0 or more (0 when there is none).
int resolve_face(const std::vector<Talk_dat_T>& pages, std::size_t page, const Talk_dat_T::Char_dat_T& entry);

// Cast members that can be shown: the catalogue has pictures for them.
bool showable(CHAR_DATA_talk::TALK_CHAR_KND knd);
// DERA and TOM stand in colour and show no face frame; the others stand black beside a face frame.
bool coloured_stand(CHAR_DATA_talk::TALK_CHAR_KND knd);

// Every picture the pages ask for, in page and slot order, duplicates kept: the stand of each entry's cast member
// and the face it resolves to. Entries outside the cast are skipped.
std::vector<std::string> Get_Resouce_Path(const Cast& cast, const std::vector<Talk_dat_T>& pages);

// The pictures of the stage itself (face-frame marks and frame), needed whenever a talk plays.
const std::vector<std::string>& stage_pictures();

}  // namespace talk
