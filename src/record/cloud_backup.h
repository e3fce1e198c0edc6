// The daily cloud backup of the main save file: a file in the backend's file store and a "Virelle_SaveData" record
// naming it. Upload first, then the record, then the earlier same-day backup goes (or the old ones are pruned to
// three: the new one and the newest real days before it, copies dated after today going first); nothing is deleted
// when the upload or the record fails or there is nothing to upload.
#pragma once
#include <string>

namespace SAVE_DAT_scr {

// Starts one run with the main file's name; SAVE_Upload_Finish_flag is set when it has ended either way.
void UploadSaveFile(const std::string& file_name);
void Delete_BackUp(const std::string& file_name);

}  // namespace SAVE_DAT_scr
