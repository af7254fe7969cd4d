// What the host's upgrade of a document hands to each sketch it upgrades: the data level it upgrades to, and the
// algorithm the sketch's configuration chose (empty until a configuration ran).
#pragma once
#include <string>
#include <utility>

class VekUpgradeContext {
public:
    explicit VekUpgradeContext(int level) : level_(level) {}

    int Level() const { return level_; }
    const std::string& Algorithm() const { return algorithm_; }
    void SetAlgorithm(std::string algorithm) { algorithm_ = std::move(algorithm); }

private:
    int level_;
    std::string algorithm_;
};
