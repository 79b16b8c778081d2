// The street stages' layout and the small steps both stages take on it.
#include "errands/StreetStage.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "errands/Van.h"
#include "laundry/DriftingClouds.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/SelectionScene.h"

// Builds the street that the stages share and changes it in small steps as they play. buildStreet
// hangs the customers, their boxes and the hint arrow on one long street picture, puts the van on
// the layer, and calls the stage's own startDrive at one of two points chosen by the look. The
// other methods work on the sprites it makes, so it has to run first. Customers and boxes are
// numbered from 1, and the methods turn that into table indexes from 0.
const StreetStage::Customer StreetStage::customers[customerCount] = {
    {{"characters/character1/boy1.png", "characters/character1/boy2.png"},
     {147.60538f, 307.99994f},
     "close boxes/1.png",
     {59.71817f, 409.9999f},
     958.3098f},
    {{"characters/character2/boy1.png", "characters/character2/boy2.png"},
     {950.42224f, 265.99997f},
     "close boxes/2.png",
     {876.05615f, 346},
     135.49338f},
    {{"characters/character3/girl1.png", "characters/character3/girl2.png"},
     {2324.507f, 273.99997f},
     "close boxes/3.png",
     {2234.9302f, 343.99994f},
     -1231.8298f},
    {{"characters/character4/boy1.png", "characters/character4/boy2.png"},
     {2993.5215f, 281.99994f},
     "close boxes/4.png",
     {2917.7463f, 380.00006f},
     -1904.5068f},
};

namespace {

constexpr int streetZ = 2;
constexpr int vanZ = 6;
// 30 degrees in 0.2 seconds is 150 degrees a second, so a full turn takes 2.4 seconds.
constexpr float tyreTurnDegrees = 30;
constexpr float tyreTurnSeconds = 0.2f;

}  // namespace

// k must be 1 to 4, as it is not checked. The array is filled from the members at each call, so a
// customer not built yet comes back as null.
engine::Sprite* StreetStage::customer(int k) const {
    engine::Sprite* const all[] = {customer1, customer2, customer3, customer4};
    return all[k - 1];
}

engine::Sprite* StreetStage::box(int k) const {
    engine::Sprite* const all[] = {box1, box2, box3, box4};
    return all[k - 1];
}

void StreetStage::buildStreet(const Look& look) {
    buildSky();
    // The street starts where customer 1 is served. at.x plus streetX stays between about 1086 and
    // 1106 for all four (147.6 + 958.3 = 1105.9, 950.4 + 135.5 = 1085.9), so each customer comes
    // to nearly the same spot on screen.
    street = placePicture(this, "last scene/1.png", {customers[0].streetX, 326.00003f}, streetZ);
    streetEnd = placePicture(street, "last scene/2.png", {2878.3093f, 319.99988f}, streetZ);
    buildVan();

    customer1 = buildCustomer(1, look);
    customer1EyeBall =
        placePicture(customer1, "characters/character1/eyeBall.png", {100.28143f, 269.99994f}, -4);
    customer1Lens =
        placePicture(customer1, "characters/character1/lense.png", {100.281555f, 267.99994f}, -4);
    customer1Normal =
        placePicture(customer1, "characters/character1/normal.png", {100.281555f, 239.99995f}, 4);
    box1 = buildBox(1);
    hintArrow = HintArrow::build(street, {});
    pointArrowAt(1);
    hintArrow->setVisible(false);
    // Customers and boxes 2 to 4 and nextButton are still null at this point, so a startDrive
    // called here must not use them at once.
    if (look.driveAfterArrow) startDrive();

    customer2 = buildCustomer(2, look);
    box2 = buildBox(2);
    customer3 = buildCustomer(3, look);
    box3 = buildBox(3);
    customer4 = buildCustomer(4, look);
    customer4EyeBall =
        placePicture(customer4, "characters/character4/eyeBall.png", {79.999756f, 223.99991f}, -4);
    customer4Lens =
        placePicture(customer4, "characters/character4/lense.png", {79.999756f, 223.99991f}, -4);
    box4 = buildBox(4);
    if (!look.boxesShown) {
        for (int k = 1; k <= customerCount; ++k) box(k)->setVisible(false);
    }

    nextButton = NextButton::build(
        this, [this](engine::Ref* sender) { menuNextBack(sender); }, look.nextPicture);
    if (!look.driveAfterArrow) startDrive();
}

void StreetStage::buildSky() {
    sky = placePicture(this, "last scene/clouds/sky.png", {visibleSize.width / 2, 648}, 0);
    const DriftingClouds clouds = DriftingClouds::build(this, 1);
    cloud1 = clouds.cloud1;
    cloud2 = clouds.cloud2;
    cloud3 = clouds.cloud3;
}

void StreetStage::buildVan() {
    Van parts;
    parts.body = Van::buildBody(this, {30.380096f, 195.99997f}, vanZ);
    van = parts.body;
    van->setScale(vanScale);
    const std::string chosen = std::to_string(SelectionScene::GirlSelected);
    driver = placePicture(van, "characterincar/" + chosen + ".png", {379.15475f, 223.99995f}, 4);
    // Behind the body: the door shows only where it stands out of the van's back.
    door = placePicture(van, "door.png", {-30.746674f, 227.99998f}, -6);
    door->setVisible(false);
    Van::addTyres(parts);
    frontTyre = parts.frontTyre;
    backTyre = parts.backTyre;
}

engine::Sprite* StreetStage::buildCustomer(int k, const Look& look) {
    const Customer& c = customers[k - 1];
    return placePicture(street, c.pictures[look.customerPicture - 1], c.at, onStreetZ);
}

engine::Sprite* StreetStage::buildBox(int k) {
    const Customer& c = customers[k - 1];
    engine::Sprite* b = placePicture(street, c.boxPicture, c.boxHome, onStreetZ);
    b->setScale(boxScale);
    return b;
}

void StreetStage::tyreSpin() {
    // Each tyre gets an action of its own, since a running action belongs to one node.
    for (engine::Sprite* tyre : {frontTyre, backTyre}) {
        tyre->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateBy::create(tyreTurnSeconds, tyreTurnDegrees)})));
    }
}

void StreetStage::tyreStop() {
    frontTyre->stopAllActions();
    backTyre->stopAllActions();
}

void StreetStage::pointArrowAt(int k) {
    HintArrow::point(hintArrow, box(k), arrowOffset);
}

void StreetStage::showCustomerPicture(int k, int picture) {
    changetexture(customer(k), customers[k - 1].pictures[picture - 1]);
}

// Position and scale are not converted: the node's numbers now count in the new parent's space, so
// a caller that wants it to stay put on screen must adjust them itself.
void StreetStage::reparent(engine::Node* node, engine::Node* newParent, int z) {
    // The old parent's reference may be the last one.
    const engine::RefPtr<engine::Node> keep(node);
    // false skips the cleanup that would stop the node's actions, so a running move carries on
    // under the new parent.
    node->removeFromParent(false);
    newParent->addChild(node, z);
}
