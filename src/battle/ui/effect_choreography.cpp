// What each kind of effect does on its way: where it stands, what its emitter is fed, where the camera goes and
// which sounds play, tick by tick. S1, S2 and S3 are the kind's catalogue sounds in order.
#include <cmath>

#include "battle/ui/effect_player.h"

namespace battle_ui {

namespace {

using K = Effect_dat::EFFECT_KND;

// One call's view of a run: it holds references, so it must not outlive the choreograph() call
// that builds it. The helpers read the kind's catalogue entry and turn sideways distances by s,
// which lets one script serve both sides.
struct Ctx {
    EffectRun& r;
    EffectStage& st;
    const Effect_dat::EFFECT_KND_dat_T& dat;
    float s;  // -1 for a reversed effect

    std::int32_t t() const { return r.cnt; }
    // n counts from 1, so S(1) plays se_knd[0]. A number past the kind's list is silently ignored,
    // and so is 0, whose index wraps to a huge unsigned value.
    void S(int n, float v = -1.0f, float p = 1.0f) const {
        const auto i = static_cast<std::size_t>(n - 1);
        if (i < dat.se_knd.size()) st.sound(dat.se_knd[i], v, p);
    }
    // The random pitch is drawn before S checks the sound number, so the stage's generator
    // advances even when the kind has no such sound.
    void S_rand(int n, float v, float lo, float hi) const { S(n, v, st.random(lo, hi)); }
    // Plays a sound by its own key, bypassing the kind's catalogue list.
    void named(const char* knd) const { st.sound(knd, -1.0f, 1.0f); }
    // Cells: A+k and T+k run k columns ahead in the acting side's direction.
    glm::vec2 A(float k = 0) const { return {static_cast<float>(r.A.x) + k * s, static_cast<float>(r.A.y)}; }
    // With T.x = 7, T(2) gives column 9 for a forward effect and column 5 for a reversed one. The
    // row stays the same, and k may be fractional for a point between two columns.
    glm::vec2 T(float k = 0) const { return {static_cast<float>(r.T.x) + k * s, static_cast<float>(r.T.y)}; }
    glm::vec2 B() const { return r.Base_Grid; }
    glm::vec2 G() const { return r.Target_Grid; }
    glm::vec3 P(glm::vec2 c) const { return st.cell_point(c); }
    void cam_cell(glm::vec2 c, float sec, int n, glm::vec3 offset = glm::vec3(0.0f)) const {
        st.cam_cell(c, sec, n, offset);
    }
    void cam_pt(glm::vec3 p, float sec, int n) const { st.cam_point(p, sec, n); }
    // Turns a world offset into emitter input: a forward effect has z negated, a reversed one has
    // x negated instead. A reversed span of (-4, 0, 2) becomes (4, 0, 2), so the way ahead is
    // positive x for both sides.
    glm::vec3 mir(glm::vec3 v) const { return {s * v.x, v.y, -s * v.z}; }
    // A catalogue scale of 0 counts as 1, which also keeps the divisions below from dividing by
    // zero.
    float scale() const { return dat.scale != 0.0f ? dat.scale : 1.0f; }
    // Runs from cell to cell, while pts() uses the run's own base and target points. Both are
    // divided by the scale, so a gap of 10 at scale 2 is fed as 5.
    glm::vec3 span() const { return (P(T()) - P(A())) / scale(); }
    glm::vec3 pts() const { return (r.Target_XYZ - r.Base_XYZ) / scale(); }
    // Both ends are included, but the beat is counted from tick 0 and not from a: every(5, 15, 54)
    // is true at 15, 20 and so on up to 50, eight times in all.
    bool every(int k, int a, int b) const { return t() >= a && t() <= b && t() % k == 0; }
};

// A shot flies from the attack point to `to`: its length as input 0, its heading as the object's yaw.
void shot(const Ctx& c, glm::vec3 to) {
    const glm::vec3 from = c.r.attack_point;
    c.r.object_world = from;
    // The length is horizontal only, so a height difference between the two points does not
    // stretch the shot. No mirroring by s is needed here, as the yaw already carries the direction
    // for either side.
    c.r.input0 = Effect_battle::Get_Target_Distance(from, to) / c.scale();
    c.r.yaw = Effect_battle::Get_Target_Angle(from, to);
}

// Shared script of the two ray kinds: the timing is the same, and only the camera's second framing
// at tick 40 differs, through its sideways shift and zoom.
void ray(const Ctx& c, float shift, int zoom) {
    const int t = c.t();
    if (t == 0) {
        c.cam_cell(c.B(), 0.5f, 2);
        c.r.object_world = c.P(c.A());
        c.r.inputs = c.r.off;
        c.S(1);
    }
    if (t == 25 || t == 35) c.S(2);
    if (t == 40) {
        // The shift is multiplied by s so that the camera slides the way the ray travels; 51.2
        // becomes -51.2 for a reversed effect.
        c.cam_cell(c.B(), 1.5f, zoom, {shift * c.s, 0.0f, 0.0f});
        c.S(3);
    }
}

void nova(const Ctx& c) {
    if (c.t() == 0) {
        c.cam_cell(c.T(), 1.0f, 5);
        c.r.object_world = c.P(c.A()) + glm::vec3(0, 1.5f, 0);
        // The extra 1.5 of height is added after the division by scale, and mir() leaves y alone,
        // so it reaches the emitter as it stands for both sides.
        c.r.inputs = c.mir(c.span() + glm::vec3(0, 1.5f, 0));
    }
    if (c.t() == 10) c.S(1);
    if (c.t() == 170) c.S(2);
}

// Throws the emitter from the base to the target: it waits at its offset until tick 20, flies for
// 35 ticks, and the camera and third sound meet it at tick 55.
void lobbed_arc(const Ctx& c) {
    auto& r = c.r;
    const int t = c.t();
    if (t == 0) {
        r.emitter_local = r.off;
        c.S(1);
    }
    // From the launch point, the base plus an offset turned to the acting side, to the target. A
    // reversed effect then gets x and z flipped: base x 10, offset 1 and target x 4 launch at 9,
    // giving -5, which becomes 5.
    glm::vec3 o = r.Target_XYZ - (r.Base_XYZ + glm::vec3(c.s * r.off.x, r.off.y, r.off.z));
    if (r.reverse_flag) o = {-o.x, o.y, -o.z};
    if (t == 20) {
        const glm::vec2 b = c.B(), g = c.G();
        const float dx = g.x - b.x, dy = g.y - b.y;
        // Frames the middle of the flight, with the distance in cells, rounded down, as the zoom.
        // From (1, 1) to (4, 5) the camera goes to (2.5, 3) with a zoom of 5.
        c.cam_cell({(b.x + g.x) / 2.0f, (b.y + g.y) / 2.0f}, 0.5f, static_cast<int>(std::sqrt(dx * dx + dy * dy)));
        c.S(2);
    }
    if (t >= 20 && t <= 54) {
        // The cosine falls from 1 at tick 20 through 0 at tick 37 to -1 at tick 54, so the rise
        // and the fall cancel out. The 35 steps therefore add up to o, and changing the tick range
        // means changing the factor and the divisor of 35 too.
        const float up = std::cos(static_cast<float>(t - 20) * 0.0923998f);
        r.emitter_local = r.emitter_pos + glm::vec3(o.x / 35.0f, o.y / 35.0f + up, o.z / 35.0f);
    }
    if (t == 55) {
        c.cam_cell(c.G(), 0.5f, 1);
        c.S(3);
    }
}

}  // namespace

// Applies what the run's current tick calls for and returns; the run's own fields are the only
// state kept between calls. Events are tied to exact ticks, so the counter has to pass through
// each value once: a skipped tick loses its sound or camera move, a repeated one plays it again.
void choreograph(EffectRun& r, EffectStage& st) {
    const Ctx c{r, st, Effect_dat::Out_effect_dat(r.knd), r.reverse_flag ? -1.0f : 1.0f};
    const int t = r.cnt;
    const bool t0 = t == 0;
    const glm::vec3 up2{0, 2, 0};
    switch (r.knd) {
        case K::MOVE:
            if (t0) {
                r.object_world = r.Base_XYZ;
                // Not multiplied by s, so both sides get the same local offset.
                r.emitter_local = {1, 0, 0};
                c.named("BATTLE_UNIT_MOVE");
            }
            break;
        case K::DEATH_01:
            if (t0) c.named("BATTLE_UNIT_DEATH");
            break;
        case K::ESCAPE_EFF:
            if (t0) c.named("BATTLE_ESCAPE");
            break;
        case K::FLASH_BOM:
            if (t0) c.S(1);
            break;
        case K::MAGIC_CIRCLE_01:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                c.named("BATTLE_SPELL_01");
            }
            break;
        case K::BUFF_POISON:
            if (t0) c.named("BATTLE_POISON");
            break;
        case K::BUFF_CONFUSION:
            if (t0) c.named("BATTLE_CONFUSION");
            break;
        case K::BUFF_FREEZE:
            if (t0) c.named("BATTLE_FREEZE");
            break;
        case K::BUFF_STATUS_DOWN:
            if (t0) c.named("BATTLE_BUFF_DOWN_01");
            break;
        case K::BUFF_STATUS_UP:
            if (t0) c.named("BATTLE_BUFF_UP_01");
            break;
        case K::N_ATTACK_SLASH:
        case K::N_ATTACK_STRIKE:
            if (t0) {
                // One column past the target cell in the acting side's direction, raised by 2; the
                // camera aims at this same point, not at the cell.
                const glm::vec3 p = c.P(c.T(1)) + up2;
                r.object_world = p;
                c.cam_pt(p, 0.5f, r.knd == K::N_ATTACK_SLASH ? 2 : 1);
                c.S(1);
            }
            break;
        case K::N_ATTACK_SHOT:
        case K::N_ATTACK_SCIENCE:
            if (t0) {
                // Aims at the real target cell. The magic and trick attacks below fly to a fixed
                // distance ahead of the attacker instead, three and two columns, wherever the
                // target stands.
                shot(c, c.P(c.T()));
                c.cam_pt(c.P(c.T()), 0.5f, 2);
                c.S(1);
            }
            break;
        case K::N_ATTACK_MAGIC:
            if (t0) {
                shot(c, c.P(c.A(3)));
                c.cam_pt(c.P(c.A(3)), 1.0f, 2);
                c.S(1);
            }
            break;
        case K::N_ATTACK_TRICK:
            if (t0) {
                shot(c, c.P(c.A(2)));
                c.cam_pt(c.P(c.A(2)), 0.5f, 2);
                c.S(1);
            }
            break;
        case K::MAIDEN_PIT:
            if (t0) {
                c.cam_cell(c.G(), 0.5f, 3);
                r.emitter_world = r.Target_XYZ + up2;
                c.S(1);
            }
            break;
        case K::JIGEN_HAKURI:
            if (t0) {
                // Frames the whole stage instead of a cell, so the acting side plays no part in
                // the camera.
                st.cam_stage();
                r.object_world = c.P(c.A()) + glm::vec3(0, 0.5f, 0);
                c.S(1);
            }
            break;
        case K::VERTEX_EMIT:
            if (t0) {
                c.cam_cell(c.T(), 0.5f, 4);
                r.emitter_local = r.off;
                c.named("BATTLE_FLASH_BOM_02");
            }
            break;
        case K::MONOCHROME_RAY: ray(c, 51.2f, 20); break;
        case K::GETEMONOCHROME_RAY: ray(c, 15.36f, 5); break;
        case K::BLIND_SHOT:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                c.S(1);
            }
            if (t == 30) {
                c.cam_cell(c.G(), 0.5f, 5);
                c.S(2);
            }
            break;
        case K::SLIT_SNAKE:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 3);
                r.object_world = c.P(c.A()) + up2;
                c.S(1);
            }
            if (c.every(8, 0, 40)) c.S(1);
            if (t == 30) st.cam_at_range(c.P(c.T(2)) + up2, 0.5f, 50.0f);
            // Follows on from the first sound, whose last beat is tick 40: this one starts on that
            // same tick and repeats 15 times, ending at tick 96.
            if (c.every(4, 40, 99)) c.S(2);
            break;
        case K::CURRENT_BLAST:
            if (t0) {
                c.cam_cell(c.A(), 1.0f, 3);
                r.emitter_world = c.P(c.B()) + up2;
                c.S(1);
            }
            if (c.every(5, 0, 80)) c.S(1);
            // Looks nine columns ahead of the attacker, a distance that does not depend on the
            // target.
            if (t == 30) c.cam_pt(c.P(c.A(9)), 1.0f, 10);
            break;
        case K::AOARASHI:
            if (t0) {
                c.cam_cell(c.T(), 0.5f, 5);
                r.object_world = c.P(c.T());
                c.S(1);
                c.S(3);
            }
            // The range includes tick 0, so these quieter repeats start together with the opening
            // sounds above. The second sound joins on each fifth beat of the first, at 0, 15, 30
            // and so on.
            if (c.every(3, 0, 130)) c.S(1, 0.2f);
            if (c.every(15, 0, 130)) c.S(2, 0.4f);
            break;
        case K::SUMI_TO_GIN:
            if (t0) {
                c.cam_cell(c.A(), 0.5f, 3);
                r.emitter_world = c.P(c.B()) + up2;
                c.S(1);
            }
            if (t == 30) c.S(2);
            if (t == 40) c.cam_pt(c.P(c.A(3)), 1.0f, 5);
            if (t == 60) c.S(3);
            break;
        case K::MONOCHROME_STORM:
            if (t0) {
                c.cam_cell(c.T(), 0.5f, 5);
                r.object_world = c.P(c.A());
                // The sign carries the direction: 1.25 for a forward effect and -1.25 for a
                // reversed one.
                r.input0 = 1.25f * c.s;
            }
            if (c.every(5, 0, 79)) c.S(1, 0.4f);
            if (t == 30) c.cam_pt(c.P(c.A(4)), 1.0f, 6);
            if (t == 40) c.S(2);
            break;
        case K::BLACK_OUT:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 1);
                // The object's place is left untouched here; the emitter is given only the
                // mirrored way from the acting cell to the target cell.
                r.inputs = c.mir(c.span());
                c.S(1);
            }
            if (t == 40) c.S(2);
            break;
        case K::SAMIDARE_BOILER:
            if (t0) {
                // The sideways camera offset follows the acting side, like the one in ray().
                c.cam_cell(c.B(), 1.5f, 5, {12.8f * c.s, 0, 0});
                r.object_world = c.P(c.T()) + glm::vec3(0, 1, 0);
                c.S(1);
            }
            if (t == 20) c.S(2);
            if (t == 70) c.S(3);
            break;
        case K::SUIJOUKI_BOM:
            if (t0) {
                c.cam_cell(c.T(), 0.5f, 7);
                c.S(1);
            }
            if (t == 10) c.S(1);
            if (t == 25) c.S(2);
            if (t == 80) c.S(3);
            break;
        case K::URAGIRI_SANSHA:
            if (t0) {
                c.cam_cell(c.T(), 0.5f, 5);
                r.emitter_local = r.off;
                c.S(1);
            }
            if (t == 20) c.S(2);
            if (t == 60) c.S(3);
            break;
        case K::HAAKU_TO_KEGA:
            if (t0) {
                r.emitter_world = c.P(c.B()) + glm::vec3(0, 1.25f, 0);
                c.cam_cell(c.B(), 0.5f, 3);
                c.S(1);
            }
            // The emitter jumps from the base cell to the target cell between two ticks. The
            // camera takes 0 seconds for its move, so it cuts there with the emitter instead of
            // panning behind it.
            if (t == 51) {
                r.emitter_world = c.P(c.G()) + glm::vec3(0, 1.25f, 0);
                c.cam_cell(c.G(), 0.0f, 3);
                c.S(2);
            }
            if (t == 90) c.S(3);
            break;
        case K::THOUSAND_KNIFE:
            if (t0) {
                c.cam_cell(c.T(3), 0.5f, 4);
                r.emitter_local = r.off;
            }
            // Sounds on ticks 0, 3, 6 and so on up to 99, which makes 34 times.
            if (c.every(3, 0, 100)) c.S(1);
            break;
        case K::G_FREE_ZERO:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 5);
                r.object_world = c.P(c.T());
                c.S(1);
            }
            if (c.every(20, 0, 100)) c.S(2);
            break;
        case K::SUPER_NOVA:
        case K::XMAS_NOVA: nova(c); break;
        case K::KUROI_HITOMI:
            if (t0) {
                st.cam_stage();
                r.object_world = c.P(c.A()) + glm::vec3(0, 0.5f, 0);
                c.S(1);
                c.S(2);
            }
            break;
        case K::MONOCHROME_BIVALENCE:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 5);
                r.object_world = c.P(c.T());
                c.S(1);
            }
            break;
        case K::KAKUMEI_NO_TAN:
            if (t0) {
                st.cam_stage();
                r.object_world = c.P(c.A()) + glm::vec3(0, 0.5f, 0);
            }
            if (t <= 160) {
                if (t % 20 == 0) c.S(1, 0.1f);
                // The second and third sounds take turns four ticks apart: one on 0, 8, 16, the
                // other on 4, 12, 20. The first sound keeps its own slower beat of 20 ticks over
                // them.
                if (t % 8 == 0) c.S(2, 0.3f);
                if (t % 8 == 4) c.S(3, 0.3f);
            }
            break;
        case K::MAGIC_IG: lobbed_arc(c); break;
        case K::RAIJIN_KEN:
            if (t0) c.S(2);
            if (t == 5) c.S(1);
            break;
        case K::AIR_CANON:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 3);
                r.object_world = c.P(c.A()) + up2;
                // Two columns towards +x for both sides.
                const glm::vec2 x{static_cast<float>(r.T.x + 2), static_cast<float>(r.T.y)};
                // Measured from the base point rather than from the acting cell, and fed without
                // mir(), so this input keeps its world signs for both sides.
                r.inputs = (c.P(x) - r.Base_XYZ) / c.scale();
                c.S(1);
            }
            if (t == 30) c.S(2);
            break;
        case K::POISON_GAS:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 1);
                r.emitter_local = r.off;
                c.S(1);
            }
            if (t == 60) c.cam_pt(c.P(c.A(2)), 1.0f, 4);
            break;
        case K::THUNDER_SHOT:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 1);
                r.inputs = r.off;
                // The aim point is the base with z negated, whichever side acts. MAME_DENKYUU does
                // the same with its target point.
                r.aim = glm::vec3(r.Base_XYZ.x, r.Base_XYZ.y, -r.Base_XYZ.z);
            }
            if (c.every(4, 0, 12)) c.S(2);
            if (t == 30) {
                c.cam_pt(c.P(c.A(2)), 1.0f, 4);
                c.S(1);
            }
            break;
        case K::NI_NO_KEN:
            if (t0) {
                c.cam_pt(c.P(c.A(1)), 1.0f, 2);
                r.emitter_local = r.off;
            }
            if (c.every(3, 0, 12)) c.S(1);
            break;
        case K::SEIKEN_ZUKI:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 1);
                r.emitter_local = r.off;
                c.S(1);
            }
            break;
        case K::GUREN_KEN:
            if (t0) c.S(1);
            // The same sound again, a quarter higher in pitch, so one catalogue entry serves both
            // beats.
            if (t == 20) c.S(1, -1.0f, 1.25f);
            break;
        case K::CHARGE_BEAM:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.emitter_local = r.off;
                c.S(1);
            }
            if (t == 40) c.cam_pt(c.P(c.A(3)), 1.0f, 5);
            if (t == 45) c.S(2);
            break;
        case K::MAME_DENKYUU:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 1);
                r.inputs = c.mir(c.pts());
                r.aim = glm::vec3(r.Target_XYZ.x, r.Target_XYZ.y, -r.Target_XYZ.z);
                c.S(1);
            }
            if (t == 30) {
                c.S_rand(2, -1.0f, 0.8f, 1.2f);
                c.cam_cell(c.G(), 1.5f, 2);
            }
            // Three strikes, at ticks 60, 65 and 70, each with its own random pitch between 0.8
            // and 1.2.
            if (c.every(5, 60, 74)) c.S_rand(3, -1.0f, 0.8f, 1.2f);
            break;
        case K::IWA_DE_NAGURU:
            if (t0) c.cam_cell(c.B(), 0.5f, 1);
            if (t == 30) st.cam_at_range(c.P(c.T(1)) + up2, 0.5f, 20.0f);
            if (t == 35) c.S(1);
            break;
        case K::SENPUUKI:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 3);
                // The x offset is one world unit towards the acting side's front, not a whole
                // column as A(1) would give.
                r.object_world = c.P(c.A()) + glm::vec3(c.s, 2, 0);
                c.S(1);
            }
            break;
        case K::ABRASIVE_JET:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.emitter_local = r.off;
                c.S(1);
            }
            if (t == 20) c.cam_pt(c.P(c.A(6)), 1.0f, 5);
            if (t == 25) c.S(2, -1.0f, 2.0f);
            break;
        case K::SHOT_GUN:
            if (t0) c.S(1, -1.0f, 1.0f);
            // The pitch climbs with the tick: 1.15 at 3, 1.3 at 6 and 1.45 at 9, before the low
            // closing sound at 25.
            if (t == 3 || t == 6 || t == 9) c.S(1, -1.0f, 1.0f + 0.05f * static_cast<float>(t));
            if (t == 25) c.S(1, -1.0f, 0.5f);
            break;
        case K::PROTON_GUN:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.emitter_local = r.off;
                c.S(1);
            }
            if (t == 30) {
                c.cam_pt(c.P(c.A(3)), 1.0f, 3);
                c.S(2, -1.0f, 2.0f);
            }
            break;
        case K::YAMIUCHI:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.emitter_world = c.P(c.B());
                r.input0 = 5.12f;
                c.S(1, -1.0f, 0.5f);
            }
            if (t == 30) c.cam_pt(c.P(c.A(1)), 1.0f, 2);
            if (t == 80) c.S(2, -1.0f, 1.5f);
            break;
        // The braces give the pitch table its own scope; without them the later case labels would
        // jump past its initialisation, which C++ does not allow.
        case K::GENSOU_KYAKU: {
            if (t0) {
                c.cam_pt(c.P(c.A(1)), 0.5f, 2);
                r.emitter_world = c.P(c.B());
                c.S(1);
            }
            constexpr float pitches[] = {0.5f, 0.75f, 1.0f, 1.25f, 1.0f, 0.75f};
            // Tick 0 has to stay out, as t / 5 - 1 would be -1. Ticks 5 to 30 map to entries 0 to
            // 5, so tick 20 plays entry 3 at pitch 1.25; a longer range needs more entries.
            if (t > 0 && t <= 30 && t % 5 == 0) c.S(2, 0.5f, pitches[t / 5 - 1]);
            break;
        }
        case K::MIZU_FUUSEN:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.emitter_local = r.off;
                c.S(1, -1.0f, 1.5f);
            }
            if (t == 20 || t == 35 || t == 50) c.S(2);
            // Half a column ahead, which frames the gap between the attacker's cell and the next
            // one.
            if (t == 30) c.cam_pt(c.P(c.A(0.5f)), 1.0f, 2);
            break;
        case K::PUCHI_HEAL:
        case K::XMAS_HEAL:
            if (t0) {
                c.cam_cell(c.B(), 0.5f, 2);
                r.inputs = c.mir(c.pts());
                c.S(1);
            }
            // The camera leaves the caster for the receiver ten ticks before the second sound, and
            // the two heals differ only in the zoom used here.
            if (t == 40) c.cam_cell(c.G(), 1.0f, r.knd == K::XMAS_HEAL ? 3 : 2);
            if (t == 50) c.S(2);
            break;
        case K::KOUGEKI_MEIREI:
            if (t0) {
                r.object_local = r.Target_XYZ;
                c.cam_cell(c.G(), 1.0f, 2);
                c.S(1, -1.0f, 0.5f);
            }
            break;
        case K::BUFF_EFF:
        case K::DEBUFF_EFF:
            if (t0) {
                r.object_raise = up2;
                c.cam_cell(c.B(), 0.5f, 2);
                r.inputs = c.mir(c.pts());
                c.S(1);
            }
            // The buff repeats its first sound twice and plays the second at tick 30, ahead of the
            // camera move; the debuff holds the second back until the camera turns to the target
            // at tick 40.
            if (r.knd == K::BUFF_EFF) {
                if (t == 10 || t == 20) c.S(1);
                if (t == 30) c.S(2);
                if (t == 40) c.cam_cell(c.G(), 1.0f, 2);
            } else if (t == 40) {
                c.cam_cell(c.G(), 1.0f, 2);
                c.S(2);
            }
            break;
        case K::GERO_PUNCH:
            if (t0) {
                const glm::vec3 from = r.attack_point, to = c.P(c.A(1));
                // The sign comes from the enemy flag and not from reverse_flag, and it turns x and
                // z alike, unlike mir(). The offset is also left undivided by the scale.
                const float u = r.enemy ? -1.0f : 1.0f;
                r.object_world = from;
                r.inputs = glm::vec3((to.x - from.x) * u, 0.0f, (to.z - from.z) * u);
                r.input3 = 1.0f;
                c.cam_pt(to, 0.5f, 2);
                c.S(1);
                c.S(2);
            }
            break;
        case K::REI_KUN_BEAM:
            if (t0) {
                const glm::vec3 from = r.attack_point, to = c.P(c.A(2));
                r.object_world = from;
                // Here the offset keeps its world signs and is divided by the scale, with the
                // height dropped, so the beam's input is level.
                r.inputs = glm::vec3((to.x - from.x) / c.scale(), 0.0f, (to.z - from.z) / c.scale());
                c.cam_pt(to, 0.5f, 2);
                c.S(1);
                c.S(2);
                c.S(3);
            }
            break;
        case K::REI_KUN_FLASH:
            if (t0) {
                c.cam_cell(c.G(), 0.5f, 3);
                r.emitter_world = r.Target_XYZ;
                c.S(1);
                c.S(3);
            }
            if (t == 50) c.S(2);
            break;
        case K::JIGEN_CUTTER:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 5);
                r.object_world = c.P(c.T());
                c.S(1, 1.0f);
            }
            // Sounds on each tick from 70 to 100, 31 times in a row, with a fresh random pitch
            // each time.
            if (t >= 70 && t <= 100) c.S_rand(2, 0.4f, 0.5f, 1.5f);
            break;
        case K::MELON_BARRIER:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 3);
                r.object_world = c.P(c.A(1)) + glm::vec3(0, 2.56f, 0);
                c.S(1);
            }
            if (t == 15 || t == 25 || t == 27) c.S(2);
            break;
        case K::MELON_PEPON:
            if (t0) {
                st.cam_stage();
                // A fixed place in the world, independent of the cells and of the acting side, to
                // go with the stage camera.
                r.object_world = glm::vec3(0.0f, 0.5f, 30.0f);
            }
            if (t <= 119) {
                // The two sounds run on beats of 5 and 3 ticks, so they coincide on each multiple
                // of 15, with separate random pitches.
                if (t % 5 == 0) c.S_rand(1, -1.0f, 0.5f, 2.0f);
                if (t % 3 == 0) c.S_rand(2, -1.0f, 0.5f, 2.0f);
            }
            break;
        case K::MASKED_MELON:
            if (t0) {
                c.cam_cell(c.T(), 1.0f, 3);
                r.object_world = c.P(c.A()) + glm::vec3(0, 0.5f, 0);
                c.S(2, -1.0f, 0.5f);
                c.S(3, 0.25f, 2.0f);
            }
            if (c.every(5, 15, 54)) c.S(1, 0.5f, 0.9f);
            break;
        default: break;
    }
}

float Effect_battle::Get_Target_Distance(glm::vec3 a, glm::vec3 b) {
    // Measured on the ground plane: y is ignored, so points at (0, 0, 0) and (3, 9, 4) are 5
    // apart.
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float Effect_battle::Get_Target_Angle(glm::vec3 a, glm::vec3 b) {
    // Converts radians to degrees and reverses the turning sense: a target towards +x gives 0, one
    // towards +z gives -90 and one towards -z gives 90. Two equal points are no problem, as atan2
    // of two zeros yields zero.
    return std::atan2(b.z - a.z, b.x - a.x) * -57.29578f;
}

}  // namespace battle_ui
