#pragma once

// The lists that the app can show.
enum class ViewKind {
    All,
    ByNum,
    ByChar,
    BySeries,
    ByRarity,
    ByOwn,
    ByNotOwn,
    ByWant,
    ByDupes,
    ByThree,
    BySpecial,
    ByMulti,
};

struct ViewInfo {
    ViewKind kind;
    const char *panelEntry;
    const char *eventCategory;
    const char *eventLabel; // null where the chosen value is the label
};

const ViewInfo &viewInfo(ViewKind kind);
