// The invariant table of the fourteen stages, and the checks it is written in.
#include "tests/monkey/StageInvariants.h"

#include <algorithm>
#include <cmath>

#include "errands/BoxCollectingScene.h"
#include "errands/BoxDeliveryScene.h"
#include "errands/CarWashScene.h"
#include "finishing/BoxPackingScene.h"
#include "finishing/FoldingRackStage.h"
#include "finishing/IronScene.h"
#include "laundry/ClothesLineStage.h"
#include "laundry/DrierScene.h"
#include "laundry/WashScene.h"
#include "shell/LoadingScene.h"

// Starts one round of checks. The failures of the last round go, but the memory stays, because
// staysSet() and neverFalls() compare with earlier rounds; a new run of a stage therefore needs a
// fresh object.
void InvariantCheck::begin(int fingersHeld, std::size_t celebrations) {
    fingers = fingersHeld;
    celebrationCount = celebrations;
    broken.clear();
}

void InvariantCheck::range(const std::string& what, double value, double low, double high) {
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
    // reported too.
    if (!(value >= low && value <= high))
        fail(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
             std::to_string(high));
}

void InvariantCheck::staysSet(const std::string& what, bool value) {
    // A name seen for the first time starts at 0, which means not set, so the first call cannot
    // fail. This map is shared with neverFalls(), so one name must not be used for both.
    double& was = memory[what];
    if (was && !value) fail(what + " was set and is clear again");
    // The memory stays set after a failure: the values true, false, false are reported twice, once
    // for each round in which the flag is clear.
    was = was || value;
}

void InvariantCheck::neverFalls(const std::string& what, double value) {
    // emplace() leaves an existing entry alone and says whether it made a new one; a first value
    // has nothing to be compared with.
    auto [it, fresh] = memory.emplace(what, value);
    if (!fresh && value < it->second)
        fail(what + " fell from " + std::to_string(it->second) + " to " + std::to_string(value));
    // The highest value is kept, not the latest. After 3 and then 2, another 2 fails again, and a
    // return to 3 is accepted.
    it->second = std::max(it->second, value);
}

void InvariantCheck::same(const std::string& what, double value, double expected) {
    // The comparison is exact, which suits the whole numbers passed in from counters; a computed
    // fraction could differ by rounding.
    if (value != expected)
        fail(what + " is " + std::to_string(value) + ", not " + std::to_string(expected));
}

void InvariantCheck::held(const std::string& what, int count) {
    // This is an upper limit only: a finger may be down without holding anything, so two fingers
    // and one item are fine.
    if (count > fingers)
        fail(std::to_string(count) + " " + what + " held by " + std::to_string(fingers) +
             " fingers");
}

void InvariantCheck::implies(const std::string& what, bool premise, bool conclusion) {
    if (premise && !conclusion) fail(what);
}

// A missing button counts as hidden, which is a failure if the stage is done and `exactly` is set.
// Without `exactly` the button may appear some time after the stage is done, but still not before.
void InvariantCheck::nextButton(const engine::ImageMenuItem* next, bool done, bool exactly) {
    const bool shown = next && next->isVisible();
    staysSet("next button shown", shown);
    if (shown && !done) fail("the next button shows before the stage is done");
    if (exactly && done && !shown) fail("the stage is done and the next button is hidden");
}

namespace {

// Goes through std::begin and std::end, so it takes plain arrays as well as containers.
template <class Flags>
int countSet(const Flags& flags) {
    return int(std::count(std::begin(flags), std::end(flags), true));
}

// Items taken and still in play: picked and not yet placed (a placed item keeps its flag).
template <class Flags>
int heldOf(const Flags& picked, const Flags& placed) {
    int n = 0;
    // Both lists are read at the same index, so they must describe the items in the same order and
    // `placed` must be at least as long. Picked {1, 1, 0} with placed {1, 0, 0} gives 1.
    for (std::size_t i = 0; i < std::size(picked); ++i) n += picked[i] && !placed[i];
    return n;
}

// The index becomes part of the name, as in "colour ironed[3]", so each flag has its own entry in
// the memory and one flag cannot stand in for another.
template <class Flags>
void eachStaysSet(InvariantCheck& c, const std::string& what, const Flags& flags) {
    for (std::size_t i = 0; i < std::size(flags); ++i)
        c.staysSet(what + "[" + std::to_string(i) + "]", flags[i]);
}

// Checks shared by the washing and drying stages. `side` goes into every name, which keeps the two
// machines of a stage apart in the memory. While phase 2 waits with its door unlocked, the count
// must be 0 even though old placed flags may still be set, so the flags are compared only outside
// that state.
void machine(InvariantCheck& c, const std::string& side, const LaundryMachine& m, int start) {
    c.range(side + " placedCount", m.placedCount, 0, Garment::count);
    // The countdown's end starts the count of phase 2; the placed flags of phase 1 go only
    // when the door is opened again (which locks it).
    if (m.phase == 2 && !m.doorLocked)
        c.same(side + " placedCount before the door is opened again", m.placedCount, 0);
    else
        c.same(side + " placedCount against its placed flags", m.placedCount,
               countSet(m.garmentPlaced));
    c.range(side + " phase", m.phase, 1, 2);
    c.neverFalls(side + " phase", m.phase);
    c.range(side + " secondsLeft", m.secondsLeft, 0, start);
}

// A box keeps its picked flag for good; it is held while it is off the street and unloaded.
void street(InvariantCheck& c, const StreetStage& s) {
    int held = 0;
    // The order must match boxPicked and boxLocked, which are read with the same index.
    const engine::Sprite* boxes[] = {s.box1, s.box2, s.box3, s.box4};
    for (int k = 0; k < StreetStage::customerCount; ++k)
        held += s.boxPicked[k] && !s.boxLocked[k] && boxes[k]->getParent() != s.street;
    c.held("boxes", held);
}

void washStage(InvariantCheck& c, engine::Node& layer) {
    // The cast is not checked at run time. The row of the table that names this function must
    // belong to a stage of this class; the same holds for the other casts in these checks.
    auto& s = static_cast<WashScene&>(layer);
    int held = 0;
    for (const WashScene::Washer* m : {&s.left, &s.right}) {
        // The address tells which of the two machines this is, and the label then enters the
        // remembered names.
        const std::string side = m == &s.left ? "left" : "right";
        machine(c, side, *m, WashScene::countdownStart);
        // The upper limit is far out of reach in play, so in effect this looks for a negative
        // count.
        c.range(side + " tapPresses", m->tapPresses, 0, 1e9);
        held += heldOf(m->garmentPicked, m->garmentPlaced) + (m->bottlePicked && !m->bottleLocked);
    }
    // Both machines are added up before the check because they share the same fingers. With one
    // finger down, a garment held at each machine would pass twice on its own, but the sum of 2 is
    // reported.
    c.held("garments and bottles", held);
    c.range("finishedMachines", s.finishedMachines, 0, 2);
    c.neverFalls("finishedMachines", s.finishedMachines);
    c.nextButton(s.nextButton, s.finishedMachines == 2);
}

void drierStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<DrierScene&>(layer);
    machine(c, "left", s.left, DrierScene::countdownStart);
    machine(c, "right", s.right, DrierScene::countdownStart);
    // One limit covers both driers, for the fingers may be at either of them.
    c.held("garments", heldOf(s.left.garmentPicked, s.left.garmentPlaced) +
                           heldOf(s.right.garmentPicked, s.right.garmentPlaced));
    c.range("finishedMachines", s.finishedMachines, 0, 2);
    c.neverFalls("finishedMachines", s.finishedMachines);
    c.nextButton(s.nextButton, s.finishedMachines == 2);
}

void lineStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<ClothesLineStage&>(layer);
    c.range("placedCount", s.placedCount, 0, Garment::count);
    // Unlike in machine(), the count and the flags must agree in both phases here.
    c.same("placedCount against the placed flags", s.placedCount, countSet(s.garmentPlaced));
    c.range("phase", s.phase, 1, 2);
    c.neverFalls("phase", s.phase);
    c.held("garments", heldOf(s.garmentPicked, s.garmentPlaced));
    // A full line in phase 1 is not the end, so the phase is asked for together with the count.
    c.nextButton(s.nextButton, s.phase == 2 && s.placedCount == Garment::count);
}

void carWashStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<CarWashScene&>(layer);
    // The array lists the steps in the order in which they must be done, and the loop below
    // depends on that. The picked flags further down follow the same order, because heldOf() pairs
    // the two by index.
    const bool done[] = {s.blowDryerDone, s.tyreCleanerDone, s.spongeDone, s.showerDone,
                         s.clothDone};
    eachStaysSet(c, "step done", done);
    // The steps come in their order: no step is done before the one before it.
    for (int k = 1; k < CarWashScene::toolCount; ++k)
        c.implies("step " + std::to_string(k) + " done before step " + std::to_string(k - 1),
                  done[k], done[k - 1]);
    // A finished tool keeps its picked flag.
    const bool picked[] = {s.blowDryerPicked, s.tyreCleanerPicked, s.spongePicked, s.showerPicked,
                           s.clothPicked};
    c.held("tools", heldOf(picked, done));
    c.range("drops not yet wiped", double(s.drops->count()), 0, CarWashScene::dropCount);
    c.range("hidden bubbles", double(s.hiddenBubbles->count()), 0, CarWashScene::bubbleCount);
    c.range("foamed bubbles", double(s.foamedBubbles->count()), 0, CarWashScene::bubbleCount);
    c.nextButton(s.nextButton, s.clothDone);
}

void ironStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<IronScene&>(layer);
    // The same checks run for both sets, and `name` keeps their remembered values apart.
    for (GarmentSet set : {GarmentSet::Colour, GarmentSet::White}) {
        const std::string name = set == GarmentSet::Colour ? "colour" : "white";
        const int delivered = set == GarmentSet::Colour ? s.colourDelivered : s.whiteDelivered;
        const auto& deliveredFlags =
            set == GarmentSet::Colour ? s.garmentDelivered.colour : s.garmentDelivered.white;
        c.range(name + " delivered", delivered, 0, Garment::count);
        c.neverFalls(name + " delivered", delivered);
        // Count and flags are compared each round, so a garment delivered twice shows up: the
        // count would go to 2 with one flag set.
        c.same(name + " delivered against the delivered flags", delivered,
               countSet(deliveredFlags));
        eachStaysSet(c, name + " delivered", deliveredFlags);
        eachStaysSet(c, name + " ironed",
                     set == GarmentSet::Colour ? s.garmentIroned.colour : s.garmentIroned.white);
    }
    // A garment on the board or delivered is locked and keeps its flag.
    c.held("garments and the iron", heldOf(s.garmentPicked.colour, s.garmentLocked.colour) +
                                        heldOf(s.garmentPicked.white, s.garmentLocked.white) +
                                        (s.ironHeld && !s.ironLocked));
    c.range("ironStrokes", s.ironStrokes, 0, 1e9);
    c.staysSet("whitePhase", s.whitePhase);
    // The text describes the broken state, not the rule, because it is what gets reported. The
    // premise is any white garment delivered, so the first one already requires the white phase.
    c.implies("the white set is delivered before the basket swap", s.whiteDelivered > 0,
              s.whitePhase);
    c.staysSet("colourDone", s.colourDone);
    c.staysSet("whiteDone", s.whiteDone);
    // With this order kept, whiteDone alone can stand for the end of the stage in the check of the
    // next button.
    c.implies("the white set is done before the coloured one", s.whiteDone, s.colourDone);
    c.nextButton(s.nextItem, s.whiteDone);
}

void rackStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<FoldingRackStage&>(layer);
    // A garment keeps its picked flag once hung, on its hanger.
    int held = 0;
    // A garment counts as held while it is picked and still a direct child of the layer; one on
    // its hanger has another parent and drops out.
    for (int i = 0; i < Garment::count; ++i)
        held += s.garmentPicked[i] && s.garments[i]->getParent() == &s;
    c.held("garments", held);
    // The end is read from the parents: every garment must have left the layer. The button is
    // checked with `exactly` off, so it may follow later.
    const bool allHung = std::all_of(s.garments.begin(), s.garments.end(),
                                     [&](const engine::Node* g) { return g->getParent() != &s; });
    // A garment waits locked until its hanger stops, so "all locked" is no sign of the end.
    c.nextButton(s.nextButton, allHung, false);
}

void boxPackingStage(InvariantCheck& c, engine::Node& layer) {
    auto& s = static_cast<BoxPackingScene&>(layer);
    c.held("hangers", heldOf(s.hangerPicked, s.hangerLocked));
    // All hangers must be locked before the button may show, but it need not show at once.
    c.nextButton(s.nextButton, countSet(s.hangerLocked) == BoxPackingScene::hangerCount, false);
}

// Gives stages without rules of their own something to call, so the check of every row in the
// table can be invoked without testing for an empty function.
void nothingToHold(InvariantCheck&, engine::Node&) {}

// Each row joins a class name, the most celebrations and the checks. The name has to match the
// text passed to invariantsOf() exactly, odd spellings included. Two names may share a function,
// as the two line stages and the two rack stages do.
const StageInvariants table[] = {
    {"MainScene", 0, nothingToHold},
    {"LoadingScene", 0,
     [](InvariantCheck& c, engine::Node& layer) {
         auto& s = static_cast<LoadingScene&>(layer);
         // In effect this catches a negative or NaN progress; neverFalls() then sees to the
         // direction.
         c.range("progress", s.progress, 0, 1e6);
         c.neverFalls("progress", s.progress);
     }},
    {"SelectionScene", 0, nothingToHold},
    {"CarWashScene", 5, carWashStage},
    {"BoxCollectingScene", 4,
     [](InvariantCheck& c, engine::Node& layer) {
         auto& s = static_cast<BoxCollectingScene&>(layer);
         street(c, s);
         // The end is judged by the number of celebrations handed to begin(), not by a flag of the
         // scene, so the caller must pass a current count: at 3 a visible button is a failure, at
         // 4 a hidden one is.
         c.nextButton(s.nextButton, c.celebrations() == 4);
     }},
    {"WashScene", 6, washStage},
    {"DrierScene", 4, drierStage},
    {"ClotheswhiteDryScene", 26, lineStage},
    {"ClothesDryScene", 26, lineStage},
    {"IronScene", 48, ironStage},
    {"Packing2Scene", 0, rackStage},
    {"PackingScene", 0, rackStage},
    {"BoxPackingScene", 0, boxPackingStage},
    {"BoxDeliveryScene", 4,
     [](InvariantCheck& c, engine::Node& layer) {
         auto& s = static_cast<BoxDeliveryScene&>(layer);
         // Delivery uses the same box rule as collecting, with its own scene's picked and locked
         // flags.
         street(c, s);
         c.nextButton(s.nextButton, c.celebrations() == 4);
     }},
};

}  // namespace

// The pointer refers to the static table and stays valid while the program runs. A name without a
// row gives null, so the result must be tested before its check is called.
const StageInvariants* invariantsOf(const std::string& name) {
    for (const StageInvariants& row : table)
        if (name == row.stage) return &row;
    return nullptr;
}
