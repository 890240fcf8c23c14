import QtQml.Models 2.12

// The premium dispatch hall: bosses waiting for a host. `isUrgent` 1 is an
// urgent order; `roomStatus` 0 an expired one.
ListModel {
    ListElement { title: "王者荣耀 · 求带上星耀"; roomId: "620001"; createTime: "12-15 20:31"; isUrgent: 1; roomStatus: 1 }
    ListElement { title: "声优陪聊 · 想听晚安故事"; roomId: "620002"; createTime: "12-15 20:18"; isUrgent: 0; roomStatus: 1 }
    ListElement { title: "和平精英 · 四排缺一"; roomId: "620003"; createTime: "12-15 19:56"; isUrgent: 1; roomStatus: 1 }
    ListElement { title: "英雄联盟 · 峡谷双排"; roomId: "620004"; createTime: "12-15 19:40"; isUrgent: 0; roomStatus: 0 }
    ListElement { title: "点唱 · 周杰伦专场"; roomId: "620005"; createTime: "12-15 18:02"; isUrgent: 0; roomStatus: 0 }
}
