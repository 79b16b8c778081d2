// Layout rows the ironing and packing stages share: their next button before its pulse has
// started, hidden at its place, and its own menu at z 20 on the stage.
#pragma once
#include <vector>

#include "engine/scene/Menu.h"
#include "tests/support/LayoutTable.h"

inline void addNextButtonRows(std::vector<layout::Row>& rows, const engine::ImageMenuItem* item,
                              const engine::Node* stage) {
    rows.push_back({.name = "next button",
                    .node = item,
                    .picture = "button/next.png",
                    .position = {908.1691f, 531.9999f},
                    .scale = 1.3f,
                    .visible = false,
                    .selectedPicture = "button/next.png"});
    rows.push_back({.name = "next button's menu",
                    .node = item ? item->getParent() : nullptr,
                    .position = {0, 0},
                    .z = 20,
                    .parent = stage});
}
