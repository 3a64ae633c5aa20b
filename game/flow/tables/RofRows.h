#pragma once

#include "game/flow/tables/IRofBase.h"

namespace Game {

/// A kind of cat; its ID follows CatID.
struct RofCatRow : IRofBase {
    std::vector<RofColumn> Columns() override;

    std::string Name() const;
    std::string PetPhrase() const;
    /// The price in gold after that many purchases of this kind.
    double PriceByCount(int nCount) const;

    std::string Pic;
    int NameLanID = 0;
    int PetPhraseLanID = 0;
    /// What two of this kind merge into; 0 when they cannot be merged.
    int UnLockID = 0;
    /// Gold per second of one cat.
    double Pps = 0;
    float Frequency = 0;
    double Price = 0;
    /// As the handbook shows it.
    double size = 0;
};

struct RofPlanetRow : IRofBase {
    struct Condition {
        int CatID = 0;
        int Count = 0;
    };

    std::vector<RofColumn> Columns() override;

    std::string Name() const;
    /// UnLockCondition taken apart. Throws FormatError when it is not two numbers.
    Condition ParseUnLockCondition() const;

    std::string Pic;
    int NameLanID = 0;
    /// "<cat ID>,<count>": what the planet before this one must hold.
    std::string UnLockCondition;
    int MaxLevelCatID = 0;
};

struct RofMapRow : IRofBase {
    static constexpr int MakeID(int nPlanetID, int nMapID) { return nPlanetID * 10000 + nMapID * 100; }

    std::vector<RofColumn> Columns() override;

    std::string Name() const;

    int Planet = 0;
    std::string Icon;
    std::string Bg;
    int NameLanID = 0;
};

enum class ETechType { E_START, E_BOX, E_OFFLINE_TIME, E_AUTO_COMPOUND, E_AUTO_OPEN, E_MAX };

struct RofTechRow : IRofBase {
    /// The technology that earns gold while the game is closed.
    static constexpr int OfflineTechID = 2;

    std::vector<RofColumn> Columns() override;

    ETechType Kind() const { return static_cast<ETechType>(Type); }

    std::string Pic;
    int Type = 0;
    int TargetMapID = 0;
    /// The rank of the best cat from which the technology is on offer.
    int UnlockingCondition1 = 0;
    double Price = 0;
};

/// One level of a technology; level 0 stands for not owning it yet.
struct RofTechLevelRow : IRofBase {
    static constexpr int MakeID(int nTechID, int nLevel) {
        // Levels come from saved games. Unsigned, a forged one finds no row instead of overflowing.
        return static_cast<int>(static_cast<unsigned>(nTechID) * 1000 + static_cast<unsigned>(nLevel));
    }

    std::vector<RofColumn> Columns() override;

    std::string Name() const;
    /// A format text with {0} and {1}.
    std::string PetPhrase() const;

    int TechID = 0;
    std::string Pic;
    /// Cat kinds needed.
    int UnlockCatNum = 0;
    int NameLanID = 0;
    int PetPhraseLanID = 0;
    /// Seconds between two actions, or the longest absence that earns gold.
    int Time = 0;
    /// Gold to reach the next level.
    double Price = 0;
};

struct RofParameterRow : IRofBase {
    std::vector<RofColumn> Columns() override;

    int Param1 = 0;
    std::string Param2;
};

struct RofLanguageRow : IRofBase {
    std::vector<RofColumn> Columns() override;

    std::string Chinese;
    std::string English;
};

/// A name that a new player may be given.
struct RofNamesRow : IRofBase {
    std::vector<RofColumn> Columns() override;

    std::string Name;
};

/// A sample of every kind of field.
struct RofExampleRow : IRofBase {
    std::vector<RofColumn> Columns() override;

    std::string Value6() const;

    int Value1 = 0;
    std::int64_t Value2 = 0;
    float Value3 = 0;
    double Value4 = 0;
    std::string Value5;
    int Value6LanID = 0;
};

} // namespace Game
