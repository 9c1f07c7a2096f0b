/*
 * Registers the components of the result pages with the engine, all through one call to
 * `RegisterResults`.
 */
#include "game/screens/play/results/RegisterResults.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/play/results/RollUpNumber.h"
#include "game/screens/play/results/ScorePanels.h"
#include "game/screens/play/results/UIGameResultDetail.h"
#include "game/screens/play/results/UIGameResultMyMusic.h"
#include "game/screens/play/results/UIGameResultNext.h"
#include "game/screens/play/results/UIGameResultRank.h"
#include "game/screens/play/results/UIResultSpeed.h"
#include "game/screens/play/results/UIResultVerdict.h"

namespace OrbPackage::Climbing {

void RegisterResults()
{
    // The bases `ResultPage` and `GraphPanel` are not in these lists; the pages and panels derived
    // from them are. The grouping into calls does not follow the modes: the Rhythm panel, for one,
    // is registered apart from the others.
    Engine::Register<UIGameResultDetail, UIGameResultMyMusic, UIGameResultNext>();
    Engine::Register<UIGameResultRank, UIGameRecord, UIResultVerdict, RollUpNumber>();
    Engine::Register<UIGameResult, UIGameResultInfinity, UIGameResultMatch>();
    Engine::Register<UIGameResultOnlineMatch, UIGameResultRhythm, UIGameResultStd>();
    Engine::Register<UIResultSpeed, UIResultInfinity, UIResultMatch, UIResultOnlineMatch>();
    Engine::Register<UIResultRhythm>();
}

} // namespace OrbPackage::Climbing
