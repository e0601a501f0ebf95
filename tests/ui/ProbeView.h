#pragma once

#include <string>
#include <vector>

#include "ui/ViewBase.h"

namespace uitest {

// A screen that writes down every step of its life cycle, in order.
class ProbeView : public ViewBase {
public:
    static inline std::vector<std::string> calls;

    void InitView() override { calls.push_back("InitView"); }
    void OpenView() override { calls.push_back("OpenView"); }
    void RefreshView() override { calls.push_back("RefreshView"); }
    void CloseView() override { calls.push_back("CloseView"); }
    void updateLanguage(const std::string& data) override {
        (void)data;
        calls.push_back("updateLanguage");
    }
};

}  // namespace uitest
