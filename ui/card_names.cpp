// Card names: suits in the order the picture set draws them, ranks by position in the suit.
#include "card_names.h"

#include <QHash>
#include <array>

#include "cards.h"
#include "table.h"

namespace tarvel {

namespace {

// Cards 1-8, 9-16, 17-24 and 25-32; the same order as the faces drawn by tools/.
constexpr std::array<const char*, 4> kSuits{"hearts", "spades", "diamonds", "clubs"};
constexpr std::array<const char*, 8> kRanks{"Ace", "Seven", "Eight", "Nine",
                                            "Ten", "Jack",  "Queen", "King"};

}  // namespace

QString cardName(int card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[(card - 1) % 8]), QLatin1String(kSuits[(card - 1) / 8]));
}

int cardOfPicture(const QString& file) {
    static const auto faces = [] {
        QHash<QString, int> all;
        for (int card = 0; card <= kDeckSize; ++card)
            all.insert(QString::fromStdString(FacePicture(card)), card);
        return all;
    }();
    return faces.value(file, -1);
}

}  // namespace tarvel
