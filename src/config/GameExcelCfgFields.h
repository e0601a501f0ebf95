#pragma once

#include "config/GameExcelCfg.h"

// The field lists of the table records, in sheet-column order, shared by every form
// the tables are stored in: the JSON asset (GameExcelCfgJson) and the designers'
// workbooks (ExcelSheets). `v` is a visitor with the operations
//   Int(key, int&), Float(key, float&), Text(key, std::string&), Enum(key, E&),
//   PropList(key, PropItemList&), IntList(key, std::vector<int>&),
//   TextPair(key, std::vector<std::string>&) (two columns),
//   Nested(key, record, fields) and UnreadColumns(n) (sheet columns no field reads);
// `r` is the record (const when writing).
namespace cfgfields {

template <class V, class R>
void ItemPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Text("nameEng", r.nameEng);
    v.Text("nameChs", r.nameChs);
    v.Int("space", r.space);
    v.Text("des", r.des);
    v.Int("if_down", r.if_down);
    v.Int("clean_type", r.clean_type);
    v.Int("if_superpose", r.if_superpose);
    v.Int("clean_time", r.clean_time);
    v.Int("if_pass_through", r.if_pass_through);
    v.Int("if_destory", r.if_destory);
    v.Int("isMatchable", r.isMatchable);
}

template <class V, class R>
void ItemPanelPropsFields(V& v, R& r) {
    v.Nested("itemProps", *r.itemProps, [](auto& sub, auto& item) { ItemPropsFields(sub, item); });
    v.Int("isAffectItemDown", r.isAffectItemDown);
}

template <class V, class R>
void MonsterPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Text("nameEng", r.nameEng);
    v.Text("nameChs", r.nameChs);
    v.Int("hp", r.hp);
    v.Float("speed", r.speed);
    v.Int("defense", r.defense);
    v.Text("des", r.des);
    v.Text("iconPath", r.iconPath);
}

template <class V, class R>
void BuffPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Text("nameEng", r.nameEng);
    v.Text("nameChs", r.nameChs);
    v.Text("effect", r.effect);
    v.Float("number", r.number);
    v.Float("buffTime", r.buffTime);
    v.Enum("buffOverlapType", r.buffOverlapType);
    v.Enum("buffCalculateType", r.buffCalculateType);
}

template <class V, class R>
void BossSkillCardPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Text("skillCardName", r.skillCardName);
    v.Int("Ad", r.Ad);
    v.Text("des", r.des);
    v.Text("release_position", r.release_position);
}

template <class V, class R>
void GameDetailPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Text("nameEng", r.nameEng);
    v.Text("nameChs", r.nameChs);
    v.Float("number", r.number);
    v.Text("des", r.des);
}

template <class V, class R>
void PropItemExcelPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Int("type", r.type);
    v.Int("useType", r.useType);
    v.Float("price", r.price);
    v.PropList("propLists", r.propLists);
    v.Float("rewardStageNum", r.rewardStageNum);
    v.Float("rewardTime", r.rewardTime);
    v.Int("prop_num", r.prop_num);
    v.Int("imageId", r.imageId);
    v.Int("nameId", r.nameId);
}

template <class V, class R>
void ActivityExcelPropsFields(V& v, R& r) {
    v.Int("id", r.id);
    v.Enum("type", r.type);
    v.Int("goalTime", r.goalTime);
    v.Enum("goalType", r.goalType);
    v.Int("goalNum", r.goalNum);
    v.Int("rewardGold", r.rewardGold);
    v.PropList("propLists", r.propLists);
    v.Int("titleNameId", r.titleNameId);
    v.Int("acivityDesId", r.acivityDesId);
}

template <class V, class R>
void LanguageInfoFields(V& v, R& r) {
    v.Int("Id", r.Id);
    v.TextPair("languageLst", r.languageLst);
}

template <class V, class R>
void GuideInfoFields(V& v, R& r) {
    v.Int("curLevel", r.curLevel);
    v.Int("targetLevel", r.targetLevel);
    v.UnreadColumns(2);
    v.IntList("dialogMsgIdList", r.dialogMsgIdList);
}

}  // namespace cfgfields
