// RuntimeFixture: a fresh engine instance per test, with its own data folder and a record of the
// errors it logged. Register test component types before the first call to rt().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/serialize/TypeRegistry.h"

class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture();
    ~RuntimeFixture() override;

    Engine::Runtime& rt();
    void Frames(int count, double delta = 1.0 / 60);
    const std::vector<std::string>& errors() const { return _errors; }
    const std::vector<std::string>& warnings() const { return _warnings; }
    const std::filesystem::path& dataDir() const { return _dataDir; }
    // Points content at a folder of the test's own (call before rt()).
    void UseContent(std::filesystem::path dir) { _options.contentDir = std::move(dir); }
    // Destroys the engine instance; the next rt() starts a new one on the same data folder.
    void Restart();

    template <class T>
    void Register(const char* name) {
        _options.typeRegistrars.push_back([name](Engine::TypeRegistry& t) { t.Register<T>(name); });
    }

    Engine::Runtime::Options _options;

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::vector<std::string> _errors, _warnings;
};
