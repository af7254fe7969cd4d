// Mutated feature-catalog and message-catalog texts, from a fixed seed: none crashes or leaks (the sanitizer build
// watches), every text is either loaded or refused with one failed check, and a refused text declares nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekMsgCatalog.h"
#include "VekSpecCatalog.h"
#include "VekSpecTypeSchema.h"

namespace {

// '@' stands for the number of the mutant, so that each one names types of its own.
const char* const FeatureSeed = R"(# seed
type Fz@Base
  attr Count integer = 3
  attr Flags list boolean = true false
  attr Ratio double = 0.25
  attr Weights list double = 1 2.5 -3e2
  attr Label string = "a label"
  attr Kids list feature aggregating
  attr Source external input
  attr Shape brep
  attr Ints list integer = -2147483648 0 2147483647
type Fz@Derived : Fz@Base
  attr Other feature reference input
type Fz@Plain : VekSpecFeature
startup Fz@Base Fz@Base
startup Fz@Derived Fz@Derived
)";

const char* const MessageSeed = "# seed\nGreeting = Hello /P1\n\nPlain = no = parameter\n  Spaced   =   text  \n";

// Bytes a mutation may write: the syntax of both formats, digits, letters, and a few that belong to neither.
const std::string Alphabet = std::string("\"#:= \t\r\n+-.0123456789eEaxzTy@") + '\0' + "\xff\x80";

std::string Mutate(std::string text, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        const char c = Alphabet[random() % Alphabet.size()];
        switch (random() % 6) {
            case 0: text[at] = c; break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            case 2: text.erase(at, 1 + random() % 8); break;
            case 3: {  // a line doubled
                const std::size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
                const std::size_t end = text.find('\n', at);
                const std::string line =
                    text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
                text.insert(start, line);
                break;
            }
            case 4: text.resize(at); break;  // truncated
            default: text.insert(at, std::to_string(static_cast<std::int64_t>(random()) * 1000003)); break;
        }
    }
    return text;
}

// Every word of a text, as the catalog reader could take it for a name.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + "\n") {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '#') {
            if (!word.empty()) words.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

std::string Numbered(std::string text, int n) {
    for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos;) text.replace(at, 1, std::to_string(n));
    return text;
}

TEST(CatalogFuzz, MutatedFeatureCatalogsLoadWholeOrDeclareNothing) {
    std::mt19937 random(20240611u);
    int loaded = 0;
    int refused = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string text = Mutate(Numbered(FeatureSeed, n), random);
        const std::string name = "Fuzz" + std::to_string(n) + ".feat";
        // Which words already name a late type, and which of those have a schema: a refusal changes neither.
        std::set<std::string> fresh, typed;
        for (const std::string& w : Words(text)) {
            const VekMetaClass* lt = VekFindLateType(w);
            if (lt == nullptr)
                fresh.insert(w);
            else if (VekSpecTypeSchema::Find(lt) != nullptr)
                typed.insert(w);
        }
        VekAssertionLog::Instance().Clear();
        const VekSpecCatalog* catalog = VekSpecCatalog::LoadText(name, text);
        if (catalog != nullptr) {
            ++loaded;
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty()) << text;
            continue;
        }
        ++refused;
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u) << text;
        EXPECT_EQ(VekSpecCatalog::LastError().rfind(name + ":", 0), 0u) << VekSpecCatalog::LastError();
        for (const std::string& w : fresh) EXPECT_EQ(VekFindLateType(w), nullptr) << w << " in\n" << text;
        for (const std::string& w : Words(text)) {
            const VekMetaClass* lt = VekFindLateType(w);
            if (lt == nullptr || typed.count(w) != 0) continue;
            EXPECT_EQ(VekSpecTypeSchema::Find(lt), nullptr) << w;
        }
        if (HasFailure()) break;
    }
    // The mutations must reach both answers often, or the loop tests little.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 1000);
}

TEST(CatalogFuzz, MutatedMessageCatalogsLoadWholeOrEnterNothing) {
    std::mt19937 random(20240612u);
    int loaded = 0;
    int refused = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string text = Mutate(MessageSeed, random);
        const std::string catalog = "FuzzMessages" + std::to_string(n);
        VekAssertionLog::Instance().Clear();
        const HRESULT rc = VekMsgCatalog::LoadText(catalog, text, "fuzz.msg");
        if (rc == S_OK) {
            ++loaded;
            EXPECT_TRUE(VekMsgCatalog::IsCatalogKnown(catalog));
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
            continue;
        }
        ++refused;
        EXPECT_EQ(rc, E_INVALIDARG);
        EXPECT_FALSE(VekMsgCatalog::IsCatalogKnown(catalog)) << text;
        EXPECT_EQ(VekAssertionLog::Instance().Count("", "malformed message catalog line"), 1) << text;
        if (HasFailure()) break;
    }
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
