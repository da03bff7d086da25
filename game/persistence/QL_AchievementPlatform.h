#pragma once
// Store back ends the achievement engine reports to. At most one exists per run, chosen at
// start-up by the store flavour and only when that store's client is initialised.
#include <cstdint>
#include <string>

class QL_AchievementData;
class QL_AchievementSaveData;

class QL_AchievementPlatformBase {
public:
    virtual ~QL_AchievementPlatformBase() = default;
    // Sets an integer stat; with keepHighest it only raises it.
    virtual bool AddStatsProgress(const std::string& statName, int32_t value, bool keepHighest) = 0;
    virtual bool CheckIfAchievmentComplete(const QL_AchievementData& achievement, const QL_AchievementSaveData& state) = 0;
    virtual bool UnlockAchievment(const QL_AchievementSaveData& state) = 0;
    virtual bool ResetAllStatusAndAchievement() = 0;
};

class QL_AchievementGOG : public QL_AchievementPlatformBase {
public:
    bool AddStatsProgress(const std::string& statName, int32_t value, bool keepHighest) override;
    bool CheckIfAchievmentComplete(const QL_AchievementData& achievement, const QL_AchievementSaveData& state) override;
    bool UnlockAchievment(const QL_AchievementSaveData& state) override;
    bool ResetAllStatusAndAchievement() override;
};

class QL_AchievementSteam : public QL_AchievementPlatformBase {
public:
    bool AddStatsProgress(const std::string& statName, int32_t value, bool keepHighest) override;
    bool CheckIfAchievmentComplete(const QL_AchievementData& achievement, const QL_AchievementSaveData& state) override;
    bool UnlockAchievment(const QL_AchievementSaveData& state) override;
    bool ResetAllStatusAndAchievement() override;
};

// Console back ends: never chosen on the desktop; every call does nothing.
class QL_AchievementSteamPS4 : public QL_AchievementPlatformBase {
public:
    bool AddStatsProgress(const std::string&, int32_t, bool) override { return false; }
    bool CheckIfAchievmentComplete(const QL_AchievementData&, const QL_AchievementSaveData&) override { return false; }
    bool UnlockAchievment(const QL_AchievementSaveData&) override { return false; }
    bool ResetAllStatusAndAchievement() override { return false; }
};

class QL_AchievementXboxOne : public QL_AchievementPlatformBase {
public:
    bool AddStatsProgress(const std::string&, int32_t, bool) override { return false; }
    bool CheckIfAchievmentComplete(const QL_AchievementData&, const QL_AchievementSaveData&) override { return false; }
    bool UnlockAchievment(const QL_AchievementSaveData&) override { return false; }
    bool ResetAllStatusAndAchievement() override { return false; }
};
