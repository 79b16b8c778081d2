// Each stage's pictures, by folder ("folder/*") where a stage shows most of one, else by file.
#include "shell/StagePictures.h"

#include <algorithm>
#include <iterator>

#include "engine/media/TextureCache.h"
#include "shell/LoadingScene.h"

namespace road {
namespace {

using List = std::vector<std::string>;

// Works out which pictures the texture cache should keep wanted: those of the stage being entered
// and of the one after it. Shared lists are joined into one table row per stage, following reads
// the road's tables to find the next stage, and wantPicturesFor merges the two rows and passes
// them on without duplicates. Joining works on a copy of the first list, so a shared list can go
// into many rows unchanged.
List with(List list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Shared pieces: the next button, the hint arrow and the celebration; the companion, whose
// body is either character's.
const List kCommon = {"button/*", "arrow.png", "Sounds/fW_spark.png"};
const List kCompanion = {
    "selection scene/character 1/eye-ball1.png",  "selection scene/character 1/lense.png",
    "selection scene/character 1/close-eyes.png", "selection scene/character 1/lips.png",
    "selection scene/character 1/character.png",  "selection scene/character 2/character.png",
};
// Built from kCommon when the program starts, so it must stay below it: constants in one file are
// initialised from top to bottom. The same holds for the lists and the table further down.
const List kStreet = with(kCommon, {
                                       "car/*",
                                       "characterincar/*",
                                       "characters/character1/*",
                                       "characters/character2/*",
                                       "characters/character3/*",
                                       "characters/character4/*",
                                       "close boxes/*",
                                       "last scene/*",
                                       "last scene/clouds/*",
                                       "spa scene/car/back-tyre.png",
                                       "spa scene/car/fron-tyre.png",
                                       "door.png",
                                   });
const List kMachines = with(with(kCommon, kCompanion), {
                                                           "dryer scene/*",
                                                           "light ani/*",
                                                           "washing scene/baskit/*",
                                                           "washing scene/color dress/*",
                                                           "washing scene/machine/*",
                                                           "washing scene/white dress/*",
                                                       });
// Named one by one, where kStreet takes the whole clouds folder.
const List kLineClouds = {"last scene/clouds/1.png", "last scene/clouds/2.png",
                          "last scene/clouds/3.png"};
// The two drying stages differ only in the garment folder passed in. Each row gets 17 entries: 3
// common, 6 for the companion, 3 clouds and the 5 given here.
List clothesLine(const char* clothes) {
    return with(with(with(kCommon, kCompanion), kLineClouds),
                {"dry/*", "washing scene/baskit/*", clothes, "sun.png", "sunRaise.png"});
}
// The packing backdrop is left to the caller, since BoxPackingScene does not list it.
List rack(List racks) {
    return with(with(kCommon, {"paking scene/1.png", "paking scene/2.png", "paking scene/belt/*"}),
                racks);
}

struct Pictures {
    Stage stage;
    List pictures;
    // The default lets a row leave this out; only the loading scene fills it.
    List choices = {};  // of which the stage shows one, picked as it is built
};

// Rows are found by their stage, not by position, so their order is free. A stage without a row
// would simply have no pictures wanted.
const Pictures kTable[] = {
    {Stage::MainScene,
     {"main page/*", "main page/character/*", "main page/machine/*", "washing scene/color dress/*",
      "bubbleparticle.png"}},
    {Stage::LoadingScene, {"main page/text.png"}, {"loading scene/bar/*", "loading scene/bg/*"}},
    {Stage::SelectionScene,
     {"selection scene/*", "selection scene/character 1/*", "selection scene/character 2/*",
      "selection scene/clouds/*"}},
    {Stage::CarWashScene,
     with(kCommon, {"car/*", "spa scene/*", "spa scene/bird ani/*", "spa scene/buttons/*",
                    "spa scene/car/*", "spa scene/tools/*", "washing scene/board ani/*",
                    "bubbles.png", "drop.png", "shower_particle.png"})},
    {Stage::BoxCollectingScene, kStreet},
    {Stage::WashScene,
     with(kMachines, {"washing scene/*", "washing scene/board ani/*", "washing scene/bottles/*",
                      "water ani/*", "bubbleparticle.png", "bubblesSoap.png"})},
    {Stage::DrierScene, kMachines},
    {Stage::ClotheswhiteDryScene, clothesLine("washing scene/white dress/*")},
    {Stage::ClothesDryScene, clothesLine("washing scene/color dress/*")},
    {Stage::IronScene, with(kCommon, {"cloth/*", "ironing scene/*", "washing scene/baskit/*",
                                      "washing scene/color dress/*", "washing scene/white dress/*",
                                      "white cloth/*"})},
    {Stage::Packing2Scene, rack({"paking scene/bg.png", "rack white cloth/*"})},
    {Stage::PackingScene, rack({"paking scene/bg.png", "paking scene/rack cloth/*"})},
    {Stage::BoxPackingScene, rack({"boxes/*", "paking scene/rack cloth/*", "rack white cloth/*"})},
    {Stage::BoxDeliveryScene, kStreet},
};

// The pointer leads into the constant table and stays valid while the program runs; null means no
// row.
const Pictures* rowOf(Stage stage) {
    for (const Pictures& row : kTable)
        if (row.stage == stage) return &row;
    return nullptr;
}

// An object with a lasting life, because picturesOf and choicesOf return references.
const List kNone;

List sortedOnce(List list) {
    std::sort(list.begin(), list.end());
    // unique drops only equal neighbours, hence the sort first: b, a, b becomes a, b, b and then
    // a, b.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

}  // namespace

const List& picturesOf(Stage stage) {
    const Pictures* row = rowOf(stage);
    return row ? row->pictures : kNone;
}

const List& choicesOf(Stage stage) {
    const Pictures* row = rowOf(stage);
    return row ? row->choices : kNone;
}

std::optional<Stage> following(Stage stage) {
    if (stage == Stage::LoadingScene) {
        // With sceneNum 2 this gives WashScene. A number that no chapter has gives no next stage.
        for (const Chapter& chapter : chapters)
            if (chapter.sceneNum == LoadingScene::sceneNum) return chapter.first;
        return std::nullopt;
    }
    for (const HandOver& step : handOvers)
        if (step.from == stage) return step.to;
    return std::nullopt;
}

void wantPicturesFor(Stage entering) {
    // Copies, as the lists returned belong to the table and must not grow.
    List wanted = picturesOf(entering), choices = choicesOf(entering);
    // Looks one stage ahead and no further. Entering BoxCollectingScene wants the loading scene's
    // pictures too, but those of WashScene only once the loading scene is entered.
    if (const std::optional<Stage> next = following(entering)) {
        wanted = with(wanted, picturesOf(*next));
        choices = with(choices, choicesOf(*next));
    }
    // Neighbouring stages often share entries: WashScene and DrierScene both hold all of
    // kMachines.
    engine::TextureCache::instance().setWanted(sortedOnce(std::move(wanted)),
                                               sortedOnce(std::move(choices)));
}

}  // namespace road
