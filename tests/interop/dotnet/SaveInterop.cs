// The game's record classes as a .NET build declares them, and a small driver that reads
// and writes their save files with the platform's own BinaryFormatter. Compiled by the
// interop tests into "BeadMerge.Game.exe", so its assembly is the library our files name.
//
//   mono BeadMerge.Game.exe write    <player|slots|setting|settings> <file>
//   mono BeadMerge.Game.exe describe <player|slots|setting|settings> <file> <text-out>
//   mono BeadMerge.Game.exe rewrite  <player|slots|setting|settings> <in> <out>

using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using VeskStudio.Frame._03_System._01_Save;

namespace VeskStudio.Frame._02_Manager {
    public enum LanguageType { Chinese, English, Japanese, Korean, Thai, Vietnamese, ChineseTraditional }
}

namespace VeskStudio.Frame._03_System._01_Save {
    [Serializable]
    public class SettingsData {
        public float CurrBgmVolume; public float CurrSfxVolume; public bool IsVibrateOn;
        public VeskStudio.Frame._02_Manager.LanguageType CurrentLanguageType; public bool isChangeLanguage;
    }

    [Serializable]
    public class SaveSlot {
        public int saveID { get; set; }
        public DateTime lastSaveTime { get; set; }
        public SaveSlot(int saveID, DateTime lastSaveTime) { this.saveID = saveID; this.lastSaveTime = lastSaveTime; }
    }

    [Serializable]
    public class SaveSlotManagerData {
        public int currID;
        public List<SaveSlot> SaveSlotList = new List<SaveSlot>();
    }
}

[Serializable] public class ScUnlockStatus { public string Id; public int CurrentExp; public bool Unlocked; }
[Serializable] public class DiyScSlotPlaceDta { public int id; public int slotPosition; }
[Serializable] public class DiyScData {
    public int id; public bool isUnderWork = true; public bool isMaking; public bool isFinished; public bool hasNotified;
    public List<DiyScSlotPlaceDta> DiyBallObjects = new List<DiyScSlotPlaceDta>();
}
[Serializable] public class BallData { public int id; public string ballName; public int currentNum; }
[Serializable] public class ShopBallRefreshData {
    public string LastRefreshDate; public bool canRefresh; public List<int> lastShopBallRefreshID = new List<int>();
}
[Serializable] public class DailyRewardData {
    public const int BaseBallCoins = 100;
    public const int BallCoinsIncrement = 5;
    public string LastClaimDate; public int ClaimedCountToday; public int specialClaimCount;
    public int NormalRewardResult { get { return BaseBallCoins + specialClaimCount * BallCoinsIncrement; } }
}
[Serializable] public class PlayerData {
    public int HighestScore; public int lastPlayScore; public string currentScId = "1"; public float currentScUnlockProgress;
    public int ballCoins = 1000;
    public List<ScUnlockStatus> Unlocks = new List<ScUnlockStatus>();
    public List<DiyScData> DiyScDatas = new List<DiyScData>();
    public List<BallData> BallDatas = new List<BallData>();
    public ShopBallRefreshData ShopBallRefreshData;
    public string lastPCEditorText = "";
    public DailyRewardData dailyRewardData;
    public int booster001; public bool IsMakingDiySC; public int booster002; public int booster003; public bool isGetStaterPack;
}
[Serializable] public class PlayerSetting {
    public bool isBGMOn = true; public bool isSFXOn = true; public bool isVibrationOn = true; public string versionCode;
}

public static class SaveInterop {
    static string B(bool b) { return b ? "True" : "False"; }
    static string S(string s) { return s == null ? "<null>" : s; }

    static object Sample(string kind) {
        switch (kind) {
            case "player": {
                var d = new PlayerData();
                d.HighestScore = 888; d.lastPlayScore = 12; d.currentScId = "4"; d.currentScUnlockProgress = 0.5f; d.ballCoins = 2024;
                d.Unlocks.Add(new ScUnlockStatus { Id = "1", CurrentExp = 100, Unlocked = true });
                d.Unlocks.Add(new ScUnlockStatus { Id = "2", CurrentExp = 7, Unlocked = false });
                var diy = new DiyScData { id = 1, isUnderWork = false, isFinished = true };
                for (int i = 0; i < 5; i++) diy.DiyBallObjects.Add(new DiyScSlotPlaceDta { id = 20 + i, slotPosition = i });
                d.DiyScDatas.Add(diy);
                d.DiyScDatas.Add(new DiyScData { id = 2 });
                d.BallDatas.Add(new BallData { id = 3, ballName = "翡翠", currentNum = 9 });
                d.ShopBallRefreshData = new ShopBallRefreshData { LastRefreshDate = "Friday, 18 December 2026 14:05:09", canRefresh = false };
                d.ShopBallRefreshData.lastShopBallRefreshID.AddRange(new[] { 5, 6, 7 });
                d.lastPCEditorText = "手串";
                d.dailyRewardData = new DailyRewardData { LastClaimDate = "Wednesday, 23 December 2026 08:00:00", ClaimedCountToday = 2, specialClaimCount = 1 };
                d.booster001 = 3; d.IsMakingDiySC = true; d.booster002 = 1; d.booster003 = 0; d.isGetStaterPack = true;
                return d;
            }
            case "slots": {
                var m = new SaveSlotManagerData { currID = 3 };
                m.SaveSlotList.Add(new SaveSlot(0, new DateTime(2026, 12, 23, 14, 5, 9, DateTimeKind.Local)));
                m.SaveSlotList.Add(new SaveSlot(2, new DateTime(639336315091234567, DateTimeKind.Utc)));
                return m;
            }
            case "settings":
                return new SettingsData { CurrBgmVolume = 0.5f, CurrSfxVolume = 0.125f, IsVibrateOn = true,
                                          CurrentLanguageType = VeskStudio.Frame._02_Manager.LanguageType.Korean };
            default:
                return new PlayerSetting { isBGMOn = false, isSFXOn = true, isVibrationOn = false, versionCode = "1.0.11" };
        }
    }

    static string Describe(object o) {
        var sb = new StringBuilder();
        if (o is PlayerData) {
            var d = (PlayerData)o;
            sb.AppendLine("HighestScore=" + d.HighestScore);
            sb.AppendLine("lastPlayScore=" + d.lastPlayScore);
            sb.AppendLine("currentScId=" + S(d.currentScId));
            sb.AppendLine("currentScUnlockProgress=" + d.currentScUnlockProgress.ToString("R", CultureInfo.InvariantCulture));
            sb.AppendLine("ballCoins=" + d.ballCoins);
            foreach (var u in d.Unlocks) sb.AppendLine("Unlock=" + S(u.Id) + "|" + u.CurrentExp + "|" + B(u.Unlocked));
            foreach (var x in d.DiyScDatas) {
                var places = new List<string>();
                foreach (var p in x.DiyBallObjects) places.Add(p.id + ":" + p.slotPosition);
                sb.AppendLine("Diy=" + x.id + "|" + B(x.isUnderWork) + "|" + B(x.isMaking) + "|" + B(x.isFinished) + "|" +
                              B(x.hasNotified) + "|" + string.Join(",", places.ToArray()));
            }
            foreach (var b in d.BallDatas) sb.AppendLine("Ball=" + b.id + "|" + S(b.ballName) + "|" + b.currentNum);
            if (d.ShopBallRefreshData == null) sb.AppendLine("Shop=<null>");
            else {
                var ids = new List<string>();
                foreach (var i in d.ShopBallRefreshData.lastShopBallRefreshID) ids.Add(i.ToString());
                sb.AppendLine("Shop=" + S(d.ShopBallRefreshData.LastRefreshDate) + "|" + B(d.ShopBallRefreshData.canRefresh) + "|" +
                              string.Join(",", ids.ToArray()));
            }
            sb.AppendLine("lastPCEditorText=" + S(d.lastPCEditorText));
            if (d.dailyRewardData == null) sb.AppendLine("Daily=<null>");
            else sb.AppendLine("Daily=" + S(d.dailyRewardData.LastClaimDate) + "|" + d.dailyRewardData.ClaimedCountToday + "|" +
                               d.dailyRewardData.specialClaimCount);
            sb.AppendLine("booster001=" + d.booster001);
            sb.AppendLine("IsMakingDiySC=" + B(d.IsMakingDiySC));
            sb.AppendLine("booster002=" + d.booster002);
            sb.AppendLine("booster003=" + d.booster003);
            sb.AppendLine("isGetStaterPack=" + B(d.isGetStaterPack));
        } else if (o is SaveSlotManagerData) {
            var m = (SaveSlotManagerData)o;
            sb.AppendLine("currID=" + m.currID);
            foreach (var s in m.SaveSlotList) sb.AppendLine("Slot=" + s.saveID + "|" + s.lastSaveTime.Ticks + "|" + (int)s.lastSaveTime.Kind);
        } else if (o is PlayerSetting) {
            var s = (PlayerSetting)o;
            sb.AppendLine("Setting=" + B(s.isBGMOn) + "|" + B(s.isSFXOn) + "|" + B(s.isVibrationOn) + "|" + S(s.versionCode));
        } else if (o is SettingsData) {
            var s = (SettingsData)o;
            sb.AppendLine("Settings=" + s.CurrBgmVolume.ToString("R", CultureInfo.InvariantCulture) + "|" +
                          s.CurrSfxVolume.ToString("R", CultureInfo.InvariantCulture) + "|" + B(s.IsVibrateOn) + "|" +
                          (int)s.CurrentLanguageType + "|" + B(s.isChangeLanguage));
        } else {
            sb.AppendLine("unexpected " + (o == null ? "null" : o.GetType().FullName));
        }
        return sb.ToString();
    }

    static object Read(string path) {
        using (var f = File.OpenRead(path)) return new BinaryFormatter().Deserialize(f);
    }

    static void Write(object o, string path) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, o);
    }

    public static int Main(string[] args) {
        try {
            switch (args[0]) {
                case "write": Write(Sample(args[1]), args[2]); break;
                case "describe": File.WriteAllText(args[3], Describe(Read(args[2])), new UTF8Encoding(false)); break;
                case "rewrite": Write(Read(args[2]), args[3]); break;
                default: Console.Error.WriteLine("unknown command " + args[0]); return 2;
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }
}
