import QtQml.Models 2.12

// The complaint reasons the complaint editor offers (one role, read as
// `modelData`); the same list, in the same order, as `orderRecordModel`
// preselects from.
ListModel {
    ListElement { reason: "陪玩未按约定时间上线" }
    ListElement { reason: "陪玩消极服务" }
    ListElement { reason: "陪玩言语辱骂" }
    ListElement { reason: "实际水平与资料不符" }
    ListElement { reason: "其他" }
}
