/*
 * Supplies the built-in re-release links and wave segments, and finds a figure's other releases by
 * key. Keys are compared as plain text, so the links and releaseKey() must agree on the format.
 */
#include "catalogue/Releases.h"

ReleaseKey releaseKey(int year, int wave, int bagNumber)
{
    // The numbers are not padded: 2015, 3 and 49 give "2015_3_49", and "2015_03_49" would match no
    // link.
    return QString::number(year) + '_' + QString::number(wave) + '_' + QString::number(bagNumber);
}

QList<ReReleaseLink> builtInReReleaseLinks()
{
    return {
        {"2015_1_1", "2016_1_1", "N/A"},          {"2015_3_49", "2016_1_3", "N/A"},
        {"2015_1_13", "2016_1_5", "N/A"},         {"2015_1_8", "2016_1_6", "N/A"},
        {"2015_4_69", "2016_1_7", "N/A"},         {"2015_1_11", "2016_1_8", "N/A"},
        {"2015_4_73", "2016_1_9", "N/A"},         {"2015_1_15", "2016_1_10", "N/A"},
        {"2015_3_40", "2016_2_23", "2017_1_19"},  {"2015_2_32", "2016_2_24", "N/A"},
        {"2015_2_27", "2016_2_30", "N/A"},        {"2015_3_51", "2016_2_31", "2017_1_21"},
        {"2015_1_18", "2016_2_34", "N/A"},        {"2015_4_75", "2016_2_37", "N/A"},
        {"2015_2_20", "2016_3_44", "2017_1_20"},  {"2015_4_64", "2016_3_42", "N/A"},
        {"2015_3_38", "2016_3_45", "N/A"},        {"2015_1_5", "2016_3_46", "N/A"},
        {"2015_4_65", "2016_3_50", "N/A"},        {"2015_4_70", "2016_3_52", "N/A"},
        {"2015_2_24", "2016_3_55", "2017_1_106"}, {"2015_3_44", "2016_3_56", "N/A"},
        {"2015_3_55", "2016_3_57", "N/A"},        {"2015_1_4", "2016_4_27", "N/A"},
        {"2015_4_77", "2016_4_33", "N/A"},        {"2015_1_2", "2016_4_39", "N/A"},
        {"2015_4_71", "2016_4_40", "N/A"},        {"2015_4_78", "2016_4_47", "N/A"},
        {"2015_4_67", "2016_4_48", "N/A"},        {"2015_3_47", "2016_4_49", "N/A"},
        {"2015_2_30", "2016_4_50", "N/A"},        {"2015_1_10", "2016_4_52", "N/A"},
        {"2015_1_17", "2016_4_53", "N/A"},        {"2015_2_34", "2016_4_54", "N/A"},
        {"2015_2_37", "2016_4_55", "N/A"},        {"2016_1_19", "2017_1_24", "N/A"},
    };
}

QList<ReleaseKey> otherReleases(const QList<ReReleaseLink> &links, const ReleaseKey &key)
{
    // The search stops at the first link that holds the key, so all releases of a figure belong in
    // one link. For "2016_2_23" the result is "2015_3_40" and "2017_1_19"; for "2016_1_1" it is
    // "2015_1_1" alone, as "N/A" is removed too.
    for (const ReReleaseLink &link : links) {
        if (link.orig != key && link.reIss != key && link.reReIss != key)
            continue;
        QList<ReleaseKey> others{link.orig, link.reIss, link.reReIss};
        others.removeAll(key);
        others.removeAll("N/A");
        return others;
    }
    return {};
}

QList<WaveSegment> builtInWaveSegments()
{
    QList<WaveSegment> segments;
    // Gives 24 segments, by year and then by wave, with their totals still at 0. The name puts the
    // wave first, as in "1_2015", the reverse of the order in a ReleaseKey.
    for (int year = 2015; year <= 2020; ++year) {
        for (int wave = 1; wave <= 4; ++wave)
            segments.append(
                {.wave = wave, .year = year, .name = QString("%1_%2").arg(wave).arg(year)});
    }
    return segments;
}
