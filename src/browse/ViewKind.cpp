/*
 * Ties each list the app can show to its panel entry and its event category and label, through one
 * constant table searched by kind.
 */
#include "browse/ViewKind.h"

#include <algorithm>

namespace {

constexpr ViewInfo views[] = {
    {ViewKind::All, "showAll", "ByBlindBag", "By BlindBag"},
    {ViewKind::ByNum, "showBagNum", "ByNumber", nullptr},
    {ViewKind::ByChar, "showChar", "ByCharacter", nullptr},
    {ViewKind::BySeries, "showSeries", "BySeries", nullptr},
    {ViewKind::ByRarity, "showRarity", "ByRarity", nullptr},
    {ViewKind::ByOwn, "showOwned", "ByOwn", "Owned"},
    {ViewKind::ByNotOwn, "showNotOwned", "ByNotOwn", "NotOwned"},
    {ViewKind::ByWant, "showWanted", "ByWant", "Wanted"},
    // Duplicates have always been reported under this label.
    {ViewKind::ByDupes, "showDuplicates", "ByDuplicates", "SpecialPacks"},
    {ViewKind::ByThree, "filtThree", "ByThree", "ThreePacks"},
    {ViewKind::BySpecial, "filtSpecial", "BySpecial", "SpecialPacks"},
    {ViewKind::ByMulti, "filtMulti", "ByMulti", "MultiPacks"},
};

} // namespace

const ViewInfo &viewInfo(ViewKind kind)
{
    // The search goes by kind, so the rows may stand in any order. Its result is dereferenced at
    // once, so a new ViewKind needs its row in the table first.
    return *std::ranges::find(views, kind, &ViewInfo::kind);
}
