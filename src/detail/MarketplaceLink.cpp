/*
 * Builds the affiliate search address for one figure as text. The region picks a form, which
 * supplies the programme in the path and two values of the query; the pairs are then joined in the
 * order listed. Joining encodes nothing, so free text must be encoded before it enters the list.
 */
#include "detail/MarketplaceLink.h"

#include <QStringList>
#include <QUrl>

namespace {

struct Form {
    const char *programme;
    const char *category;
    const char *vector;
};

constexpr Form ukForm{"710-53481-19255-0", "", "229508"};
constexpr Form usForm{"711-53200-19255-0", "220", "229466"};

// application/x-www-form-urlencoded, which QUrlQuery does not write.
QString formEncoded(const QString &text)
{
    // Spaces survive the encoding and then become plus signs, while a plus in the text is already
    // %2B by then: "A + B" gives "A+%2B+B".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " *", "~")).replace(u' ', u'+');
}

} // namespace

QString marketplaceSearchLink(const QString &character, const QString &subSeries,
                              const QString &USvsUK, const MarketplaceSettings &settings)
{
    const Form &form = USvsUK == u"false" ? ukForm : usForm;
    // The plus signs here are encoded spaces already; encoding the whole string again would turn
    // them into %2B.
    const QString words =
        "wendral+friends+" + formEncoded(character) + '+' + formEncoded(subSeries) + "+brumlets+";
    const std::pair<QString, QString> pairs[] = {
        {"icep_ff3", "9"},     {"pub", formEncoded(settings.publisherId)},
        {"toolid", "10001"},   {"campid", formEncoded(settings.campaignId)},
        {"customid", ""},      {"icep_uq", words},
        {"icep_sellerId", ""}, {"icep_ex_kw", ""},
        {"icep_sortBy", "12"}, {"icep_catId", form.category},
        {"icep_minPrice", ""}, {"icep_maxPrice", ""},
        {"ipn", "psmain"},     {"icep_vectorid", form.vector},
        {"kwid", "902099"},    {"mtid", "824"},
        {"kw", "lg"},
    };
    QStringList query;
    for (const auto &[key, value] : pairs)
        query.append(key + '=' + value);
    return settings.redirector + "/rover/1/" + form.programme + "/1?" + query.join(u'&');
}
