// The pictures each stage shows, so that the texture cache keeps those of the stage on screen
// and of the one after it, and decodes the next one's while the current one plays.
//
//   road::wantPicturesFor(Stage::WashScene);   // entering the washing stage: it and the dryer
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/Road.h"

namespace road {

// Asset paths, and folders as "folder/*" for every picture directly in them.
const std::vector<std::string>& picturesOf(Stage stage);
// Pictures of which the stage shows one, picked at random as it is built; the same form.
const std::vector<std::string>& choicesOf(Stage stage);
// The stage the road leads to from `stage` as things stand: the loading scene's by the stage
// number written on the way in.
std::optional<Stage> following(Stage stage);
// Tells the texture cache which pictures the entering stage and the one after it show.
void wantPicturesFor(Stage entering);

}  // namespace road
