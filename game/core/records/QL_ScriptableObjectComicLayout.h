#pragma once
// A comic-panel layout: the template to create and one stage position per panel.
#include <string>
#include <vector>

class QL_ScriptableObjectComicLayout {
public:
    std::string comicPanelID;
    std::string comicPanelLayoutUIPrefab;  // template name; empty: pick a default by position count
    std::vector<std::string> postionLayout;
};
