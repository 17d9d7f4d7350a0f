#pragma once
// FloatStat: one statistic in three layers. Total = base + fixed + base x multiplier.
// Writing a layer tells the owning CharacterStat, which tells whoever depends on it.

namespace VeskStudio::Frame::_03_System::_03_Stat {

class CharacterStat;

class FloatStat {
  public:
    float baseValue = 0.0f;
    float fixedValue = 0.0f;
    float miltiplierValue = 0.0f;
    CharacterStat* characterStat = nullptr;

    /// Sets the base and the owner without telling anyone.
    void Init(float base, CharacterStat* owner) {
        baseValue = base;
        characterStat = owner;
    }

    float BaseValue() const { return baseValue; }
    float FixedValue() const { return fixedValue; }
    float MiltiplieValue() const { return miltiplierValue; }
    void SetBaseValue(float value);
    void SetFixedValue(float value);
    void SetMiltiplieValue(float value);
    float TotalValue() const { return baseValue + fixedValue + baseValue * miltiplierValue; }

  private:
    void Notify();
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
