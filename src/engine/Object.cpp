/*
 * Gives each object a unique rising id and a handle whose pointer is cleared on destruction, so
 * Refs read as none.
 */
#include "Object.h"

namespace engine {

static std::uint64_t g_nextInstanceId = 1;

Object::Object() : handle_(std::make_shared<detail::Handle>()), id_(g_nextInstanceId++) {
    handle_->ptr = this;
}

Object::~Object() {
    handle_->ptr = nullptr;
}

}  // namespace engine
