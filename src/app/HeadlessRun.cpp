#include "HeadlessRun.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

namespace app {

void Boot(const Options& options) {
    engine::Resources::SetRoot(options.assetsDir.empty() ? std::string(CS_ASSETS_DIR)
                                                         : options.assetsDir);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::Random::InitState(options.seed);
    scenes::RegisterAll();
    engine::SceneManager::LoadSceneNow("Loading");
}

int RunHeadless(const Options& options, std::ostream& out) {
    Boot(options);
    platform::HeadlessPlatform headless;
    int frames = headless.RunFrames(options.frames);
    char line[160];
    std::snprintf(line, sizeof line, "frames=%d game_time=%.3f seed=%llu scene=%s", frames,
                  static_cast<double>(engine::Time::time),
                  static_cast<unsigned long long>(options.seed),
                  engine::SceneManager::activeSceneName().c_str());
    out << line << "\n";
    return 0;
}

}  // namespace app
