#pragma once

// Which heart buttons and notes the panels show, from the profile. The operations behind the
// buttons check their own conditions as well (Refills, HeartAdPanel).

// The five-heart slider of the header and the lesson's out-of-hearts panel.
struct HeartPanelButtons {
    bool fullHearts = false;    // the full-hearts message instead of the heart count and hint
    bool adEnabled = false;     // a rewarded ad for one heart
    bool refillEnabled = false; // the refill for crystals; dimmed otherwise
    bool switchShown = false;   // the switch to unlimited mode (five-heart mode only)
};

// The shop's heart-refill card.
enum class RefillCardLook {
    PriceEnough,    // the price in the enough look; the refill can be made
    PriceNotEnough, // the price in the not-enough look
    FullHearts,     // the full-hearts note, no price
};

// The earn-a-heart lesson's reward panel, after its heart was given.
enum class HeartExerciseVariant {
    FirstLineWithCount, // five-heart mode below five hearts
    CongratWithCount,   // five-heart mode at five hearts
    CongratOnly,        // unlimited mode: no heart icon or count
};

namespace HeartButtons {
HeartPanelButtons PanelButtons();
RefillCardLook HeartRefillCard();
// The shop's free-heart card offers its ad below five hearts, else its full-hearts note.
bool FreeHeartCardOffersAd();
HeartExerciseVariant HeartExercisePanel();
} // namespace HeartButtons
