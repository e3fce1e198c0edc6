// The help window's pages, one per unit screen that has one.
#include "units/upgrade/assembly_main.h"

namespace upgrade {

namespace {
using S = Assembly_main_steps::ASSEMBLY_STEP;
// Rows point at string literals, which live for the whole run, so the table copies no text. The
// step is the lookup key: a second row with the same step would never be reached.
struct HelpPage {
    S step;
    const char* title;
    const char* body;
};
// clang-format off
const HelpPage pages[] = {
        {.step = S::UNIT_LVUP,
         .title = "コア強化（戦闘ユニットのレベルアップ）",
         .body = "所持ＥＸＰを消費して戦闘ユニットのレベルを上げられます。\n現段階でＬＶは９０が上限ですが、そのうち上限を解放できるようにする予定です。"},
        {.step = S::UNIT_SPELL_INSTALL,
         .title = "スペルインストール（スペル習得）",
         .body = "所持しているスペルチップを消費して、ユニットにスペルを上書きさせる事ができます。\n※スペルチップの対応した枠にしか上書きする事はできません。\n※上書きした技のDEEPは初期化されます。\n※上書きして覚えた技を抽出することはできません。"},
        {.step = S::UNIT_SPELL_OUT,
         .title = "スペル抽出（スペルチップ入手）",
         .body = "ＤＩＳＣを消費してユニットからスペルチップを入手できます。\n抽出できるのはユニットが\"元々\"所持していたスペルのみです。\nスペルインストールで上書きしたスペルは抽出できません。\nスペルを上書きしている場合も、元々のスペルを抽出することはできます。\nＤＩＳＣの消費量はスペルのランクとユニットのランクによって決まります。"},
        {.step = S::UNIT_SPELL_UPGRADE,
         .title = "スペル深化（スペル強化）",
         .body = "ユニットが所持しているスペルを強化できます。\n・スペルのランクや系統に合った「スペル強化アイテム」か同スペルの「スペルチップ」を消費することによってスペルにポイントが蓄積されます。\n・ポイントが一定以上溜まるとDEEPが上昇し、スペルが強化されます。（DEEPの段階によっては強化されないこともあります）\n・消費するアイテムによって上昇するポイントが異なります。\n・DEEPは現状で１００まで上昇します。\n・DEEPはスペルインストールで上書きしたとき、初期化され０に戻ります。\n"},
        {.step = S::UNIT_APP,
         .title = "擬態オーバーライド（外見上書き）",
         .body = "ユニットの見た目を変更する事ができます。\n見た目以外に変化する要素はありません。\n使用できるの変更先のユニットのＤＩＳＣのみでランクＤＩＳＣは使用できません。"},
        {.step = S::UNIT_ABILITY,
         .title = "コア変異(特性会得)",
         .body = "ＺＢＣを消費してユニットに特性を会得させます。\nＺＢＣ１つにつき１つ特性が抽選されます。\nＺＢＣは一度に９つまで消費でき、すでに会得している特性も加え、その中から４つまで選択して会得させられます。\n同じ名前の特性は重複して会得することはできません。\n固有特性にすでにある特性も重複できません。\nDEEPにある特性は重複して会得できます。\n消費するＺＢＣの種類によって抽選確率が変わります。"},
        {.step = S::UNIT_TIER_UP,
         .title = "コア深化（DEEP強化）",
         .body = "ＤＩＳＣを消費してDEEPの段階を進めます。\nDEEPを上げると様々な能力が解放されていきます。\nDEEPが上がるたびに必要ＤＩＳＣ数が増える場合があります。\n「基礎ステータス」とはHP、MP、ATK、S.ATK、DEF、S.DEF、SPDを指して言います。"},
};
// clang-format on
}  // namespace

// Scans the table from the top and copies the first row whose step matches into two owned strings.
// For UNIT_APP the scan passes four rows and returns the fifth. Row order has no other effect, so
// a new page may stand anywhere as long as its step is not in the table yet.
std::pair<std::string, std::string> help_page(Assembly_main_steps::ASSEMBLY_STEP step) {
    for (const auto& p : pages)
        if (p.step == step) return {p.title, p.body};
    // A step without a row yields two empty strings, so an empty title tells the caller that the
    // screen has no page.
    return {};
}

}  // namespace upgrade
