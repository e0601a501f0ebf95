#pragma once

// The templates of the shots board obstacles fire up the lanes: the basket net,
// the dandelion seed, the milk carton and the one-, two- and three-cell rolling
// logs (paths "Prefabs/Bullet/..."). The pop-panel bubble flies on the colour-cube
// bullet template and takes its bubble look itself.
namespace scenes {

void RegisterShotTemplates();

}  // namespace scenes
